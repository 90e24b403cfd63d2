/*
 * Starts the check-in calendar from now when the page becomes ready; the book's changed signal
 * then redraws connected items.
 */
#include "game/calendar/check_in_page.h"

#include "engine/core/services.h"
#include "game/calendar/check_in_book.h"

namespace game {

const engine::ClassInfo& CheckInPage::static_class_info() {
    static const engine::ClassInfo info("CheckInPage", &engine::Control::static_class_info());
    return info;
}

void CheckInPage::ready() { engine::service<CheckInBook>().begin_world(); }

}  // namespace game
