#include "screens/save_list/save_list_screen.h"

#include "core/catalogue.h"
#include "core/commands.h"
#include "core/display.h"
#include "ui/drawable.h"

namespace velmora {

// Until saving is built the choice says so and leads back to where it was opened.
void save_list_panel(bool /*allow_write*/) {
  era_print(_("存档功能尚未开放") + "\n");
  wait_with_hint();
}

}  // namespace velmora
