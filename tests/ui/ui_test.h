#pragma once
// A clean shared state for drawing: empty queues and commands, a 120-column text box, and
// a bar table with the two bars the tests use.
#include <gtest/gtest.h>

#include "core/config.h"
#include "data/game_data.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"
#include "ui/bar_draw.h"

namespace velmora::test {

class UiTest : public testing::Test {
 protected:
  void SetUp() override {
    config_normal().text_width = 120;
    GameData data;
    data.config_bar[0] = {0, "HitPointbar", "hp_full", "hp_empty", 1};
    data.config_bar[1] = {1, "WideBar", "wide_full", "wide_empty", 2};
    data.config_bar_data["HitPointbar"] = 0;
    data.config_bar_data["WideBar"] = 1;
    install_game_data(std::move(data));
  }
  static DisplayCapture printed() { return drain_display(); }

 private:
  FreshProcessState fresh_;
};

}  // namespace velmora::test
