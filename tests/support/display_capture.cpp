/*
 * Turns the pending display messages into one snapshot and answers lookups on it. drain_display
 * empties the queue, building the flat text and the lists while keeping the messages themselves.
 * The lookups search only that snapshot, so output posted later needs another drain.
 */
#include "support/display_capture.h"

#include <algorithm>

namespace velmora::test {

std::vector<std::string> DisplayCapture::lines() const {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      result.push_back(text.substr(start));
      break;
    }
    // Empty lines inside the text are kept: "a\n\nb" gives "a", "" and "b".
    result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// The pointer leads into `messages`, so keep the capture in a variable; taken from a temporary
// capture, it dangles once the statement ends.
const ContentItem* DisplayCapture::command(const std::string& num) const {
  for (const auto& message : messages)
    for (const auto& content : message.content)
      if (content.type == ContentItem::Type::cmd && content.num == num) return &content;
  return nullptr;
}

bool DisplayCapture::has_command(const std::string& num) const {
  return std::find(commands.begin(), commands.end(), num) != commands.end();
}

const ContentItem* DisplayCapture::item(const std::string& wanted) const {
  for (const auto& message : messages)
    for (const auto& content : message.content)
      if (content.text == wanted) return &content;
  return nullptr;
}

DisplayCapture drain_display() {
  DisplayCapture capture;
  for (auto& message : display_queue().take_all()) {
    for (const auto& content : message.content) {
      capture.text += content.text;
      if (content.type == ContentItem::Type::cmd) capture.commands.push_back(content.num);
    }
    if (message.image_name) capture.images.push_back(*message.image_name);
    if (message.clear_cmd) ++capture.screen_clears;
    if (message.clearcmd_all) ++capture.command_clears;
    // Moved last, because the steps above still read the message.
    capture.messages.push_back(std::move(message));
  }
  return capture;
}

}  // namespace velmora::test
