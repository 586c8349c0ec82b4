/*
 * Keeps one set of calendar tables, built empty on first use.
 */
#include "world/calendar_tables.h"

namespace velmora {

CalendarTables& calendar_tables() {
  static CalendarTables tables;
  return tables;
}

}  // namespace velmora
