// The desktop's double-click time, from the GTK settings file of the user's configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "world/DesktopDoubleClick.h"

namespace {

// Sets an environment variable for the test's life and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied at once, because the text getenv points to may change with the
        // next setenv. An unset variable leaves old_ without a value, which the destructor tells
        // apart from one set to "".
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopDoubleClick, ReadsTheGtkSettingAndFallsBackTo500) {
    // Values from 1 to 5000 count, with or without a final line end; 0, 5001, a negative number,
    // trailing letters or a longer key give 500.
    struct Case {
        const char* file;  // null: no settings file
        uint32_t ms;
    } cases[] = {
        {nullptr, 500},
        {"[Settings]\ngtk-theme-name=Adwaita\ngtk-double-click-time=300\n", 300},
        {"[Settings]\r\ngtk-double-click-time = 250\r\n", 250},
        {"gtk-double-click-time=5000", 5000},
        {"gtk-double-click-time=1", 1},
        {"gtk-double-click-time=0", 500},
        {"gtk-double-click-time=5001", 500},
        {"gtk-double-click-time=-300", 500},
        {"gtk-double-click-time=300ms", 500},
        {"gtk-double-click-time=", 500},
        {"gtk-double-click-time-extra=300\n", 500},
        {"[Settings]\ngtk-theme-name=Adwaita\n", 500},
    };
    for (const Case& c : cases) {
        TempFolder config;
        if (c.file) config.Write("gtk-3.0/settings.ini", c.file);
        // Declared after config, so the variable is put back before the folder object is
        // destroyed.
        ScopedEnv env("XDG_CONFIG_HOME", config.Path());
        EXPECT_EQ(DesktopDoubleClickTime(), c.ms) << (c.file ? c.file : "(none)");
    }
}

TEST(DesktopDoubleClick, WithoutAConfigurationFolderTheHomeFolderIsRead) {
    TempFolder home;
    home.Write(".config/gtk-3.0/settings.ini", "gtk-double-click-time=420\n");
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv homeEnv("HOME", home.Path());
    EXPECT_EQ(DesktopDoubleClickTime(), 420u);
    // An empty value counts as no folder. The objects on one name unwind in reverse: noConfig puts
    // back "", emptyConfig unsets the variable, and config then restores what the test found.
    ScopedEnv emptyConfig("XDG_CONFIG_HOME", "");
    EXPECT_EQ(DesktopDoubleClickTime(), 420u);
    ScopedEnv noHome("HOME", std::nullopt);
    ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(DesktopDoubleClickTime(), 500u);
}

}  // namespace
