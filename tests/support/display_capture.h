#pragma once
// Reads back what the game posted for the window: drains the outgoing display queue into plain
// text (text items and command captions, in order) and the list of command numbers, so tests
// compare screens as a player would read them.
#include <string>
#include <vector>

#include "core/display.h"

namespace velmora::test {

struct DisplayCapture {
  std::string text;                     // text items and command captions, joined in order
  std::vector<std::string> commands;    // the numbers (return texts) of printed commands
  std::vector<std::string> images;      // names of posted pictures, in order
  std::vector<DisplayMessage> messages; // everything, for checks on styles or instructions
  int screen_clears = 0;                // "clear_cmd" messages
  int command_clears = 0;               // "clearcmd_cmd" messages

  // `text` cut at line feeds (a trailing line feed gives no empty last line).
  std::vector<std::string> lines() const;
  // The first command item whose number is `num`, or nullptr.
  const ContentItem* command(const std::string& num) const;
  // The first text or command item whose text is exactly `text`, or nullptr.
  const ContentItem* item(const std::string& text) const;
  // Whether a command numbered `num` was printed.
  bool has_command(const std::string& num) const;
  // Whether `piece` appears anywhere in the text.
  bool shows(const std::string& piece) const { return text.find(piece) != std::string::npos; }
};

// Takes every message now on the display queue.
DisplayCapture drain_display();

}  // namespace velmora::test
