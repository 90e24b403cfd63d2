// Tap: the store's account and age-check service of phone builds, reached as an optional service in the
// registry. Desktop builds provide none, and the boot screen then goes straight on to the main menu.
// A phone build puts its implementation into the registry before the first scene; the registry owns it.
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace game {

class Tap : public engine::Object {
public:
    ~Tap() override = default;

    // Asks whether an account is logged in; answers with `logined` or `login_not`.
    virtual void is_login() = 0;
    // Starts the age-check service.
    virtual void init_tap_anti() = 0;
    // Starts the store login; success comes as `logined`.
    virtual void login() = 0;
    // The age check of the logged-in account; answers with `anti_pass` or `anti_age_less`.
    virtual void quick_anti() = 0;
    virtual void login_out() = 0;

    engine::Signal<Tap> logined;
    engine::Signal<Tap> login_not;
    engine::Signal<Tap> anti_pass;
    engine::Signal<Tap> anti_age_less;

protected:
    // The implementation answers through these.
    void emit_logined() { logined.emit(); }
    void emit_login_not() { login_not.emit(); }
    void emit_anti_pass() { anti_pass.emit(); }
    void emit_anti_age_less() { anti_age_less.emit(); }
};

}  // namespace game
