#pragma once
// A clean shared state for drawing: empty queues and commands, a 120-column text box, and
// a bar table with the two bars the tests use.
#include <gtest/gtest.h>

#include "core/config.h"
#include "support/display_capture.h"
#include "support/temp_home.h"
#include "ui/bar_draw.h"

namespace velmora::test {

class UiTest : public testing::Test {
 protected:
  void SetUp() override {
    reset_shared_state();
    saved_config_ = config_normal();
    config_normal().text_width = 120;
    set_bar_look_source([](const std::string& id) -> std::optional<BarLook> {
      if (id == "HitPointbar") return BarLook{"hp_full", "hp_empty", 1};
      if (id == "WideBar") return BarLook{"wide_full", "wide_empty", 2};
      return std::nullopt;
    });
  }
  void TearDown() override {
    reset_shared_state();
    config_normal() = saved_config_;
    set_bar_look_source({});
  }
  static DisplayCapture printed() { return drain_display(); }

 private:
  NormalConfig saved_config_;
};

}  // namespace velmora::test
