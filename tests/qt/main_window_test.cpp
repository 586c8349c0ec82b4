/*
 * Drives a real window from both ends and checks what passes between them. Print calls put
 * messages on the display queue, drain() has the window take them into its model and text box, and
 * the tests then read text, formats and positions back. In the other direction simulated mouse and
 * key events make the window put orders on the order queue and change the flags and history in
 * WindowInput. Nothing printed shows before a drain, so each test prints, drains and only then
 * looks or clicks.
 */
#include "frontend/qt/main_window.h"

#include <memory>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "core/window_input.h"
#include "core/config.h"
#include "core/display.h"
#include "core/text.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/style_book.h"

namespace velmora::qt {
namespace {

// The two colours differ so that a character's foreground alone tells whether it has its normal or
// its hover look.
constexpr const char* standard_colour = "#c0c0c0";
constexpr const char* hover_colour = "#ffff00";

// A window over a fresh world state, with the styles the logic thread would define.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both queues are reached through global functions and outlive a test, so leftovers of an
    // earlier one would show up in this window or among its orders.
    display_queue().clear();
    order_queue().clear();
    config.game_name = "Velmora";
    config.background = "#101010";
    config.text_hight = 5;  // scroll-back trimmed above 50 line feeds
    // A new QImage has undefined pixels until it is filled. The 10 by 4 size is what the picture
    // test later finds in the document.
    QImage bar(10, 4, QImage::Format_RGB32);
    bar.fill(Qt::green);
    window = std::make_unique<MainWindow>(world, config, installed_family("Sarasa Mono SC"), 16,
                                          14, PictureTable{{"bar", bar}});
    window->resize(700, 500);
    window->show();
    // Positions and mouse events need a window that is really up. A fatal failure here keeps the
    // test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    // These calls are not given the window: the definitions reach it as messages, so they take
    // effect with the first drain, ahead of any text the test prints.
    frame_style_def("standard", standard_colour, "#101010", "Sarasa Mono SC", 16, "0", "0", "0");
    frame_style_def("input", "#00ff00", "#202020", "Sarasa Mono SC", 16, "0", "0", "0", true);
    frame_style_def("onbutton", hover_colour, "", "Sarasa Mono SC", 16, "1", "0", "0");
    frame_style_def("title", "", "", "Sarasa Mono SC", 16, "1", "1", "yes");
    world.wframe_mouse.w_frame_up = 2;  // no wait in progress
  }

  // Takes the queued messages at once instead of waiting for the polling timer, then lets Qt
  // handle its pending events, so that layout and scroll position are up to date when a test
  // measures them.
  void drain() {
    window->drain_display_queue();
    QCoreApplication::processEvents();
  }

  // Empties the queue, so a second call returns only the orders sent since the first. Comparing
  // the whole vector therefore also proves that nothing extra was sent.
  std::vector<std::string> orders() {
    std::vector<std::string> taken;
    while (auto order = order_queue().try_get()) taken.push_back(*order);
    return taken;
  }

  std::string shown_text() { return window->text_box().toPlainText().toStdString(); }

  // The format of the character at `position` of the text box.
  QTextCharFormat format_at(int position) {
    QTextCursor cursor(window->text_box().document());
    // A cursor's charFormat() describes the character before it, hence the step of one: for
    // position 0 the cursor goes to 1 and reports the first character.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  }

  // Goes from the printed number to the model's tag and from the tag to a point on the caption.
  // The number must belong to a command already drained, as at() throws for an unknown one.
  QPoint command_point(const std::string& number) {
    const int tag = window->model().commands().at(number);
    const auto point = window->text_box().tag_point(tag);
    EXPECT_TRUE(point.has_value());
    return point.value_or(QPoint());
  }

  // A point of the text box well below any text.
  QPoint empty_point() {
    const QRect area = window->text_box().viewport()->rect();
    return {area.width() / 2, area.height() - 10};
  }

  // A scroll area receives its mouse events through its viewport, so the click goes there, with
  // the point in viewport coordinates.
  void click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window->text_box().viewport(), button, Qt::NoModifier, point);
  }

  QWidget* viewport() { return window->text_box().viewport(); }

  // Declared before the window, which is built from both, so that they are destroyed after it.
  WindowInput world;  // all a view is given of the world state
  NormalConfig config;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, TextCarriesItsStylesMergedInOrder) {
  era_print("plain ");
  era_print("titled\n", StyleList{"standard", "title"});
  drain();
  EXPECT_EQ(shown_text(), "plain titled\n");
  const QTextCharFormat plain = format_at(0);
  EXPECT_EQ(plain.foreground().color(), QColor(standard_colour));
  EXPECT_FALSE(plain.font().bold());
  // "plain " fills positions 0 to 5, so 6 is the first letter of the titled text. The empty
  // colours of "title" leave those of "standard" in force.
  const QTextCharFormat titled = format_at(6);
  EXPECT_EQ(titled.foreground().color(), QColor(standard_colour));  // from "standard"
  EXPECT_TRUE(titled.font().bold());                                 // from "title"
  EXPECT_TRUE(titled.font().underline());
  EXPECT_FALSE(titled.font().italic());  // only "1" switches an attribute on
  // The style marked as the input line's.
  EXPECT_EQ(window->input_line().palette().color(QPalette::Text), QColor("#00ff00"));
  EXPECT_EQ(window->input_line().palette().color(QPalette::Base), QColor("#202020"));
}

TEST_F(MainWindowTest, AProgressLineIsReplacedInPlaceAndEndsWithTheNextText) {
  era_print("世界\n");
  for (const char* step : {"生成 1/20", "生成 12/20", "生成 20/20"}) progress_print(step);
  drain();
  EXPECT_EQ(shown_text(), "世界\n生成 20/20");
  // The line feed turns the last step into ordinary text. Without it the next progress line would
  // replace "生成 20/20" instead of starting below it.
  era_print("\n");
  progress_print("布置 1/3");
  drain();
  EXPECT_EQ(shown_text(), "世界\n生成 20/20\n布置 1/3");
}

// While the game waits for a click or Enter, a mark in the notice style stands after the text;
// it goes when the wait ends, and before anything printed meanwhile, never into the text.
TEST_F(MainWindowTest, AWaitMarkStandsAfterTheTextOnlyWhileTheWaitLasts) {
  frame_style_def("notice", "#7fd3ff", "", "Sarasa Mono SC", 16, "0", "0", "0");
  era_print("刘可欣休息了一会儿。");
  wait_mark_print("W");
  drain();
  EXPECT_EQ(shown_text(), "刘可欣休息了一会儿。 W");
  // QString counts UTF-16 units, as document positions do: ten characters and the space give 11,
  // where the W stands. The UTF-8 length would be 31.
  EXPECT_EQ(format_at(static_cast<int>(QString("刘可欣休息了一会儿。 ").size())).foreground().color(), QColor("#7fd3ff"));
  wait_mark_print("");
  era_print("\n林小雨: 快乐:10.0");
  // No empty mark follows this one: the line feed printed next has to remove the W and the space
  // before it by itself.
  wait_mark_print("W");
  era_print("\n");
  drain();
  EXPECT_EQ(shown_text(), "刘可欣休息了一会儿。\n林小雨: 快乐:10.0\n");
}

// Map drawings line up only when every character sits in the columns the game counted for it,
// whatever the font's own advances: the CJK monospace fallback draws box strokes two cells
// wide, Latin fonts draw ideographs narrower than two cells. Checked for plain and bold text,
// and for a command after the pointer restyled it.
TEST_F(MainWindowTest, EveryCharacterSitsInTheColumnsTheGameCountsForIt) {
  const std::vector<std::pair<std::string, StyleList>> lines = {
      {"┌────┐  ┌──", {"standard"}},
      {"│门厅 0│  │盥洗室", {"standard"}},
      {"abcdefghijklmn", {"standard"}},
      {"【女生宿舍1号楼】·★é", {"standard", "title"}},
  };
  for (const auto& [text, styles] : lines) era_print(text + "\n", styles);
  era_print("> ");
  io_print_cmd("[1]湖畔─┐", "1");
  era_print("\n");
  drain();
  // The pointer has to be on the command before anything is measured, because the bold hover look
  // can change the font's advances.
  QTest::mouseMove(viewport(), command_point("1"));
  QCoreApplication::processEvents();
  const auto command = window->text_box().tag_range(window->model().commands().at("1"));
  ASSERT_TRUE(command);
  ASSERT_TRUE(format_at(command->first).font().bold());  // the hover look is on

  const int cell = measure_cell(window->text_box().document()->defaultFont()).width;
  QTextDocument& document = *window->text_box().document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    QTextCursor cursor(&document);
    cursor.setPosition(block.position());
    // Cursor rectangles include the document's margin, so each x is taken relative to the start of
    // its own line.
    const int left = window->text_box().cursorRect(cursor).x();
    int columns = 0;
    for (int i = 0; i < text.size(); ++i) {
      cursor.setPosition(block.position() + i);
      // The offset is checked before the character's own columns are added: in "abc" the c has to
      // start two cells in. The one pixel of tolerance is for the whole line so far, so small
      // errors may not add up.
      EXPECT_NEAR(window->text_box().cursorRect(cursor).x() - left, columns * cell, 1)
          << text.toStdString() << " at character " << i;
      // One QChar is read as one code point, which holds because none of these texts has a
      // character that needs a surrogate pair.
      columns += code_point_columns(text.at(i).unicode());
    }
  }
}

TEST_F(MainWindowTest, BackgroundMessageColoursTheTextBoxWithARedSelection) {
  // The message takes a colour name as well as the #rrggbb form used in the scroll bar test.
  set_background("navy");
  drain();
  const QPalette palette = window->text_box().palette();
  EXPECT_EQ(palette.color(QPalette::Base), QColor("navy"));
  EXPECT_EQ(palette.color(QPalette::Highlight), QColor(Qt::red));
}

TEST_F(MainWindowTest, ClickOnACommandSendsOnlyItsNumber) {
  era_print("choose: ");
  io_print_cmd("[7] start", "7");
  era_print("\n");
  drain();
  click(command_point("7"));
  // One order and no more: the click must not also send the empty input line, as a click beside a
  // command does.
  EXPECT_EQ(orders(), std::vector<std::string>{"7"});
  EXPECT_EQ(world.input_cache.snapshot(), std::vector<std::string>{"7"});
  EXPECT_EQ(world.wframe_mouse.mouse_leave_cmd.load(), 0);
  EXPECT_EQ(window->input_line().text(), QString());
  EXPECT_TRUE(window->input_line().hasFocus());
}

TEST_F(MainWindowTest, HoverSwapsTheCommandLookAndLeavingRestoresIt) {
  era_print("> ");
  io_print_cmd("[1] go", "1");
  drain();
  const int start = 2;
  EXPECT_EQ(format_at(start).foreground().color(), QColor(standard_colour));
  // Only the caption's own characters are the command: its last one up to its right edge,
  // but not the empty line after it.
  const int tag = window->model().commands().at("1");
  QTextCursor cursor(window->text_box().document());
  cursor.setPosition(start + 5);
  const QRect before_last = window->text_box().cursorRect(cursor);
  cursor.setPosition(start + 6);
  const QRect after_last = window->text_box().cursorRect(cursor);
  const int y = before_last.center().y();
  // The caption covers positions 2 to 7, so the two rectangles are the edges of its last letter.
  // The point lies three quarters across it: with edges at 70 and 80 it is 77. There the nearest
  // cursor position is already the one after the caption, yet the letter still has to count as the
  // command.
  EXPECT_EQ(window->text_box().tag_at({(before_last.x() + 3 * after_last.x()) / 4, y}), tag);
  EXPECT_EQ(window->text_box().tag_at({after_last.x() + 20, y}), 0);
  QTest::mouseMove(viewport(), command_point("1"));
  QCoreApplication::processEvents();
  EXPECT_EQ(format_at(start).foreground().color(), QColor(hover_colour));
  EXPECT_TRUE(format_at(start).font().bold());
  EXPECT_EQ(world.wframe_mouse.mouse_leave_cmd.load(), 0);
  QTest::mouseMove(viewport(), empty_point());
  QCoreApplication::processEvents();
  EXPECT_EQ(format_at(start).foreground().color(), QColor(standard_colour));
  EXPECT_FALSE(format_at(start).font().bold());
  // The flag is 0 while the pointer is on a command and 1 once it has left.
  EXPECT_EQ(world.wframe_mouse.mouse_leave_cmd.load(), 1);
  EXPECT_TRUE(orders().empty());
}

TEST_F(MainWindowTest, ClickElsewhereSendsTheInputLineUnlessAWaitEnds) {
  era_print("text\n");
  drain();
  QTest::keyClicks(&window->input_line(), "abc");
  click(empty_point());
  EXPECT_EQ(orders(), std::vector<std::string>{"abc"});

  world.wframe_mouse.w_frame_up = 0;  // the logic thread waits for a click
  QTest::keyClicks(&window->input_line(), "kept");
  click(empty_point());
  // The click is used up by ending the wait: the flag goes from 0 to 1, no order is sent and the
  // typed text stays.
  EXPECT_EQ(world.wframe_mouse.w_frame_up.load(), 1);
  EXPECT_TRUE(orders().empty());
  EXPECT_EQ(window->input_line().text(), QString("kept"));

  // Clicking the input line itself counts as a click on the window.
  QTest::mouseClick(&window->input_line(), Qt::LeftButton);
  // With the flag at 1 no wait is left to end, so this click sends the text the previous one kept.
  EXPECT_EQ(orders(), std::vector<std::string>{"kept"});
}

TEST_F(MainWindowTest, RightClickSkipsLaterWaitsAndActsAsALeftClick) {
  io_print_cmd("[3] back", "3");
  drain();
  click(empty_point(), Qt::RightButton);
  EXPECT_EQ(world.wframe_mouse.w_frame_skip_wait_mouse.load(), 1);
  // No wait is on and the input line is empty, so the click beside the command sends an empty
  // order, just as the left button would.
  EXPECT_EQ(orders(), std::vector<std::string>{""});
  click(command_point("3"), Qt::RightButton);
  EXPECT_EQ(orders(), std::vector<std::string>{"3"});
}

TEST_F(MainWindowTest, ReturnAndKeypadEnterSendTheInput) {
  window->focus_input();
  QTest::keyClicks(&window->input_line(), "hello");
  QTest::keyClick(&window->input_line(), Qt::Key_Return);
  EXPECT_EQ(window->input_line().text(), QString());
  QTest::keyClick(&window->input_line(), Qt::Key_Enter, Qt::KeypadModifier);
  // The keys act on the whole window, also when the text box has the focus.
  QTest::keyClicks(&window->input_line(), "x");
  QTest::keyClick(&window->text_box(), Qt::Key_Return);
  EXPECT_EQ(orders(), (std::vector<std::string>{"hello", "", "x"}));
  // An empty order is sent but leaves no entry in the history.
  EXPECT_EQ(world.input_cache.snapshot(), (std::vector<std::string>{"hello", "x"}));
}

TEST_F(MainWindowTest, UpAndDownBrowseTheHistory) {
  for (const char* order : {"a", "b", "c"}) {
    QTest::keyClicks(&window->input_line(), order);
    QTest::keyClick(&window->input_line(), Qt::Key_Return);
  }
  QLineEdit& input = window->input_line();
  QTest::keyClick(&input, Qt::Key_Up);
  EXPECT_EQ(input.text(), QString("c"));
  QTest::keyClick(&input, Qt::Key_Up);
  EXPECT_EQ(input.text(), QString("b"));
  QTest::keyClick(&input, Qt::Key_Up);  // the oldest entry is never shown
  EXPECT_EQ(input.text(), QString("b"));
  QTest::keyClick(&input, Qt::Key_Down);
  EXPECT_EQ(input.text(), QString("c"));
  QTest::keyClick(&input, Qt::Key_Down);
  EXPECT_EQ(input.text(), QString());
  // Position 0 is the empty line below the newest entry, where browsing starts and ends.
  EXPECT_EQ(world.input_position.load(), 0);
  // A browsed entry is sent like typed text.
  QTest::keyClick(&input, Qt::Key_Up);
  QTest::keyClick(&input, Qt::Key_Return);
  // The orders were not taken before, so the three typed ones come first and the browsed "c" is
  // the fourth.
  EXPECT_EQ(orders(), (std::vector<std::string>{"a", "b", "c", "c"}));
}

TEST_F(MainWindowTest, ANumberPrintedTwiceLeavesTheOlderCaptionPlain) {
  io_print_cmd("old", "5");
  era_print(" | ");
  io_print_cmd("new", "5");
  drain();
  EXPECT_EQ(shown_text(), "old | new");
  QTextCursor cursor(window->text_box().document());
  cursor.setPosition(1);
  const QRect old_caption = window->text_box().cursorRect(cursor);
  // A number leads to one command at a time. The newer caption takes it over, and the older one
  // loses its tag along with its ability to be clicked.
  EXPECT_EQ(window->text_box().tag_at(old_caption.center()), 0);
  EXPECT_FALSE(format_at(0).hasProperty(GameTextBox::tag_property));
  EXPECT_EQ(format_at(0).foreground().color(), QColor(standard_colour));
  click(command_point("5"));
  EXPECT_EQ(orders(), std::vector<std::string>{"5"});
}

TEST_F(MainWindowTest, ClearCommandsTurnsCaptionsIntoPlainText) {
  io_print_cmd("[0] one", "0", "title");
  drain();
  // Taken while the command still exists, because command_point looks the number up in the model.
  // The same spot is clicked again after the clearing.
  const QPoint where = command_point("0");
  io_clear_cmd();
  drain();
  EXPECT_EQ(shown_text(), "[0] one");
  EXPECT_EQ(window->text_box().tag_at(where), 0);
  EXPECT_FALSE(format_at(0).font().bold());  // the command's own style went with it
  // The caption is mere text now, so this counts as a click elsewhere and sends the empty input
  // line.
  click(where);
  EXPECT_EQ(orders(), std::vector<std::string>{""});
}

TEST_F(MainWindowTest, ClearScreenRemovesTextAndCommands) {
  era_print("line\n");
  io_print_cmd("[0] one", "0");
  // The clearing is a message in the same queue, so it removes what was printed before it and
  // leaves "fresh", although one drain handles them all.
  clear_screen();
  era_print("fresh");
  drain();
  EXPECT_EQ(shown_text(), "fresh");
  EXPECT_TRUE(window->model().commands().empty());
}

TEST_F(MainWindowTest, PicturesAppendAtTheEndAndUnknownOnesShowNothing) {
  era_print("[");
  image_print("bar");
  image_print("nonesuch");
  era_print("]");
  drain();
  // A picture takes up one character of the text, so it stands at position 1. The unknown name
  // adds no character at all.
  EXPECT_EQ(window->text_box().toPlainText(), QString("[") + QChar::ObjectReplacementCharacter + "]");
  EXPECT_TRUE(format_at(1).isImageFormat());
  // The character's format holds only a name; the image itself is a resource the document keeps
  // under that name.
  const QVariant picture = window->text_box().document()->resource(
      QTextDocument::ImageResource, QUrl(format_at(1).toImageFormat().name()));
  EXPECT_EQ(picture.value<QImage>().size(), QSize(10, 4));
}

TEST_F(MainWindowTest, ScrollBackIsTrimmedAndCommandsStayClickable) {
  io_print_cmd("[9] early", "9");
  era_print("\n");
  // The line feed after the first command and these 49 make exactly 50, which is still within the
  // limit.
  for (int line = 1; line < 50; ++line) era_print("line " + std::to_string(line) + "\n");
  io_print_cmd("[4] late", "4");
  era_print("\n");  // the 51st line feed: the oldest 24 lines go
  drain();
  EXPECT_EQ(shown_text(), window->model().plain_text());
  EXPECT_EQ(window->text_box().document()->firstBlock().text(), QString("line 24"));
  EXPECT_EQ(window->model().commands().count("9"), 0u);
  EXPECT_FALSE(window->text_box().tag_range(1).has_value());
  // The view followed the end of the text.
  QScrollBar* bar = window->text_box().verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());
  // Trimming moved all the remaining text to lower positions; the command's tag must still be
  // found there.
  click(command_point("4"));
  EXPECT_EQ(orders(), std::vector<std::string>{"4"});
}

TEST_F(MainWindowTest, ANewCommandUnderAStillPointerTakesTheHover) {
  io_print_cmd("[1] first", "1");
  drain();
  QTest::mouseMove(viewport(), command_point("1"));
  QCoreApplication::processEvents();
  clear_screen();
  // The pointer does not move again. This longer caption starts where the first one did and so
  // covers the pointer, and the drain alone has to bring the hover look.
  io_print_cmd("[2] second", "2");
  drain();
  EXPECT_EQ(format_at(0).foreground().color(), QColor(hover_colour));
  EXPECT_EQ(world.wframe_mouse.mouse_leave_cmd.load(), 0);
}

TEST_F(MainWindowTest, TheEndStaysInViewWhileTheLayoutChangesUntilThePlayerScrolls) {
  for (int line = 0; line < 40; ++line) era_print(std::string(60, 'x') + "\n");
  drain();
  QScrollBar* bar = window->text_box().verticalScrollBar();
  window->resize(300, 500);  // every line wraps now: the end moves down
  QCoreApplication::processEvents();
  // Without something to scroll, both values below would be 0 and the comparison would prove
  // nothing.
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());

  // triggerAction moves the bar as a user's action and emits actionTriggered, which setValue would
  // not. From then on a new layout must leave the view where it is.
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  window->resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainWindowTest, PageKeysAndCtrlHomeEndScrollTheTextWhileTheInputLineKeepsItsKeys) {
  window->resize(700, 200);  // the fixture keeps 50 lines: several pages at this height
  for (int line = 0; line < 45; ++line) era_print("line " + std::to_string(line) + "\n");
  drain();
  QScrollBar* bar = window->text_box().verticalScrollBar();
  const int page = window->text_box().viewport()->height();
  // More than two pages are needed so that a page up from the end does not stop early at the top.
  ASSERT_GT(bar->maximum(), 2 * page);
  ASSERT_EQ(bar->value(), bar->maximum());
  QLineEdit& input = window->input_line();
  input.setFocus();

  QTest::keyClick(&input, Qt::Key_PageUp);
  const int one_page_up = bar->value();
  // With a page of 180 pixels the view has to move back by more than 90 and at most 180.
  EXPECT_LT(one_page_up, bar->maximum() - page / 2) << "about a page back";
  EXPECT_GT(one_page_up, bar->maximum() - page - 1) << "never more than a page";
  QTest::keyClick(&input, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), bar->maximum());

  QTest::keyClick(&input, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(bar->value(), 0);
  QTest::keyClick(&input, Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 0);
  QTest::keyClick(&input, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(bar->value(), bar->maximum());

  // Without Ctrl, Home and End stay the input line's.
  input.setText("abc");
  // The cursor starts between the letters so that both keys have to move it: End from 1 to 3, Home
  // from 3 to 0.
  input.setCursorPosition(1);
  QTest::keyClick(&input, Qt::Key_End);
  EXPECT_EQ(input.cursorPosition(), 3);
  QTest::keyClick(&input, Qt::Key_Home);
  EXPECT_EQ(input.cursorPosition(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(MainWindowTest, TheScrollBarTakesTheBackgroundColour) {
  set_background("#102030");
  drain();
  const QString sheet = window->text_box().verticalScrollBar()->styleSheet();
  EXPECT_TRUE(sheet.contains("QScrollBar:vertical")) << sheet.toStdString();
  // The track is the background with a trace of the text colour, not the platform's grey.
  const QColor background("#102030");
  const QColor text = readable_on(background);
  // Seven parts background and one part text, rounded down: if the text colour were white, the red
  // part would be (16 * 7 + 255) / 8 = 45. The sheet has to give exactly this result in the
  // lower-case form of name().
  const QColor track((background.red() * 7 + text.red()) / 8, (background.green() * 7 + text.green()) / 8,
                     (background.blue() * 7 + text.blue()) / 8);
  EXPECT_TRUE(sheet.contains(track.name())) << sheet.toStdString();
  // Nothing was printed, so the bar has to be visible even when there is nothing to scroll.
  EXPECT_TRUE(window->text_box().verticalScrollBar()->isVisible());
}

TEST_F(MainWindowTest, ClosingTheWindowRunsTheCloseAction) {
  bool closed = false;
  window->set_close_action([&] { closed = true; });
  // close() delivers its event before it returns, so the flag can be read on the next line.
  window->close();
  EXPECT_TRUE(closed);
}

TEST_F(MainWindowTest, PollingDrainsTheQueueWithoutHelp) {
  window->start_polling();
  era_print("by the timer");
  // qWaitFor runs the event loop, which the timer needs, until the text appears or two seconds
  // have passed. drain() is left out on purpose, as it would hide a timer that never fires.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown_text() == "by the timer"; }, 2000));
}

}  // namespace
}  // namespace velmora::qt
