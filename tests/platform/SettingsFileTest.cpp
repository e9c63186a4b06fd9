/*
 * Exercises the settings file, which holds one name=value line per setting, on real files in a
 * temporary folder. Reading finds a line by name and decodes its escapes; writing encodes the
 * value, rewrites the other lines and swaps the finished file in for the old one. The tests also
 * cover what a failed write leaves behind and how the default path follows from the environment,
 * which ScopedEnv changes and restores.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/posix/SettingsFile.h"
#include "support/TempFolder.h"

namespace {

// Turns Read's result flag and output string into one value, so that a missing setting (nullopt)
// and an empty one compare as different.
std::optional<std::string> ReadValue(const posix::SettingsFile& file, const std::string& name) {
    std::string value;
    if (!file.Read(name, value)) return std::nullopt;
    return value;
}

TEST(SettingsFile, ReadsValuesAndSubkeyValues) {
    TempFolder dir;
    // In the file HWProfile\nProcessors holds a backslash and the letter n, not a line break:
    // names are matched as they stand, while \x04 in the value is decoded to one byte.
    posix::SettingsFile file(dir.Write("registry.cfg",
                                       "ExePath=/home/me/veldrun/veldrun\n"
                                       "InstCDPath=/media/cdrom/\n"
                                       "HWProfile\\nProcessors=\\x04\n"));
    EXPECT_EQ(ReadValue(file, "ExePath"), "/home/me/veldrun/veldrun");
    EXPECT_EQ(ReadValue(file, "exepath"), "/home/me/veldrun/veldrun");  // as the registry
    EXPECT_EQ(ReadValue(file, "InstCDPath"), "/media/cdrom/");
    EXPECT_EQ(ReadValue(file, "HWProfile\\nProcessors"), "\x04");
    // A subkey's value is found by its full name only, not by the part after the backslash.
    EXPECT_EQ(ReadValue(file, "nProcessors"), std::nullopt);
    EXPECT_EQ(ReadValue(file, "Missing"), std::nullopt);
}

TEST(SettingsFile, SkipsMalformedLines) {
    TempFolder dir;
    // Of two lines with the same name the first wins, and its carriage return is not part of the
    // value. The name ends at the first equals sign, so InstCDPath=x=y gives "x=y".
    posix::SettingsFile file(dir.Write("registry.cfg",
                                       "a line without an equals sign\n"
                                       "=no name\n"
                                       "\n"
                                       "ExePath\n"
                                       "ExePath=/first\r\n"
                                       "ExePath=/second\n"
                                       "InstCDPath=x=y\n"
                                       "Last=no line end"));
    EXPECT_EQ(ReadValue(file, "ExePath"), "/first");
    EXPECT_EQ(ReadValue(file, "InstCDPath"), "x=y");
    EXPECT_EQ(ReadValue(file, "Last"), "no line end");
    EXPECT_EQ(ReadValue(file, ""), std::nullopt);
}

TEST(SettingsFile, ReadsEscapes) {
    TempFolder dir;
    // A double backslash gives one, and \x with exactly two hex digits in either case gives a
    // byte. A backslash starting neither stays as it is, so C:\cd, \xZZ and \x4 come through
    // unchanged.
    posix::SettingsFile file(dir.Write("registry.cfg",
                                       "A=C:\\cd\n"
                                       "B=\\\\server\n"
                                       "C=\\x4a\\x4A\\xZZ\\x4\n"
                                       "D=caf\xC3\xA9\n"));
    EXPECT_EQ(ReadValue(file, "A"), "C:\\cd");
    EXPECT_EQ(ReadValue(file, "B"), "\\server");
    EXPECT_EQ(ReadValue(file, "C"), "JJ\\xZZ\\x4");
    EXPECT_EQ(ReadValue(file, "D"), "caf\xC3\xA9");
}

TEST(SettingsFile, MissingFileHasNoValues) {
    TempFolder dir;
    EXPECT_EQ(ReadValue(posix::SettingsFile(dir.File("registry.cfg")), "ExePath"), std::nullopt);
}

TEST(SettingsFile, WriteCreatesTheFileAndItsFolders) {
    TempFolder dir;
    posix::SettingsFile file(dir.File("config/veldrun/registry.cfg"));
    ASSERT_TRUE(file.Write("ExePath", "/opt/vn/veldrun"));
    EXPECT_EQ(dir.Read("config/veldrun/registry.cfg"), "ExePath=/opt/vn/veldrun\n");
}

TEST(SettingsFile, WriteReplacesTheValueAndKeepsOtherLines) {
    TempFolder dir;
    // The first line with the name takes the new value in its place, and later ones, matched
    // without regard to case, are dropped. Kept lines come out with a plain line feed, including
    // the last, which had none.
    posix::SettingsFile file(dir.Write("registry.cfg",
                                       "# kept\r\n"
                                       "ExePath=/old\n"
                                       "InstCDPath=/cd\n"
                                       "exepath=/duplicate\n"
                                       "last"));
    ASSERT_TRUE(file.Write("ExePath", "/new"));
    EXPECT_EQ(dir.Read("registry.cfg"), "# kept\nExePath=/new\nInstCDPath=/cd\nlast\n");
}

TEST(SettingsFile, WriteAppendsANewValue) {
    TempFolder dir;
    // The old last line has no line end, so one must be added before the new line or the two would
    // run together.
    posix::SettingsFile file(dir.Write("registry.cfg", "ExePath=/a"));
    ASSERT_TRUE(file.Write("HWProfile\\timeZoneBias", std::string("\xC4\xFF\xFF\xFF", 4)));
    EXPECT_EQ(dir.Read("registry.cfg"),
              "ExePath=/a\nHWProfile\\timeZoneBias=\\xC4\\xFF\\xFF\\xFF\n");
}

TEST(SettingsFile, WriteEscapesWhatIsNotPrintable) {
    TempFolder dir;
    posix::SettingsFile file(dir.File("registry.cfg"));
    ASSERT_TRUE(file.Write("V", "a\\b\nc \xE9"));
    // The line feed becomes \x0A, and the c after it stays a plain c because an escape takes two
    // digits and no more. The space is printable and stays.
    EXPECT_EQ(dir.Read("registry.cfg"), "V=a\\\\b\\x0Ac \\xE9\n");
}

TEST(SettingsFile, EveryByteSurvivesAWriteAndARead) {
    TempFolder dir;
    posix::SettingsFile file(dir.File("registry.cfg"));
    std::string all;
    // Includes the zero byte, so the value must be handled by its length and not as a C string.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    ASSERT_TRUE(file.Write("HWProfile\\szModemDescrip", all));
    EXPECT_EQ(ReadValue(file, "HWProfile\\szModemDescrip"), all);
    std::string text = dir.Read("registry.cfg");
    // The only line feed is the one ending the line: the value's own was escaped, or the rest
    // would read as another line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST(SettingsFile, RefusesNamesThatCannotBeALine) {
    TempFolder dir;
    posix::SettingsFile file(dir.File("registry.cfg"));
    // An empty name, an equals sign or a line break would make a line that reads back as something
    // else, so Write refuses before creating the file.
    for (const char* name : {"", "a=b", "a\nb", "a\rb"}) EXPECT_FALSE(file.Write(name, "x"));
    EXPECT_FALSE(dir.Exists("registry.cfg"));
}

TEST(SettingsFile, WriteReplacesTheFileWholeAndKeepsItsMode) {
    TempFolder dir;
    std::string path = dir.Write("registry.cfg", "ExePath=/old\n");
    ::chmod(path.c_str(), 0640);
    // A second name for the old file: a rewrite in place would change what it shows.
    std::filesystem::create_hard_link(path, dir.File("old.cfg"));
    ASSERT_TRUE(posix::SettingsFile(path).Write("ExePath", "/new"));
    EXPECT_EQ(dir.Read("old.cfg"), "ExePath=/old\n");
    EXPECT_EQ(dir.Read("registry.cfg"), "ExePath=/new\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The new file must take over the mode of the old one, 0640, instead of the mode it was
    // created with.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SettingsFile, FailedWriteKeepsTheOldFile) {
    TempFolder dir;
    const std::string old = "ExePath=/old\nInstCDPath=/cd\n";
    std::string path = dir.Write("registry.cfg", old);
    // A child process that may not write more than 16 bytes to any file.
    pid_t child = ::fork();
    // The limit is set in a child because it holds for the whole process and would hamper the
    // tests that follow.
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child. The old text is 28 bytes and the new one 124, so neither could be written whole.
        struct rlimit limit = {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child reports by exit code, 0 when Write returned false as it should, and leaves
        // through _exit so that the test program's own exit handlers don't run twice.
        bool written = posix::SettingsFile(path).Write("ExePath", std::string(100, 'x'));
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
    EXPECT_EQ(dir.Read("registry.cfg"), old);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        (void)entry;
        // Only registry.cfg may be left in the folder.
        ++files;
    }
    EXPECT_EQ(files, 1) << "the temporary file was left behind";
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied before the change, since setenv
    // may invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Kept as a pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set before, which differs from set to an empty string: the
    // destructor then removes it.
    std::optional<std::string> old_;
};

TEST(SettingsFile, DefaultPathFollowsTheConfigFolder) {
    struct Case {
        const char* config;
        const char* home;
        const char* path;
    };
    // XDG_CONFIG_HOME counts only when it is an absolute path; unset, empty or relative, it gives
    // way to .config under HOME. With neither variable the path is empty.
    const Case cases[] = {
        {"/x/cfg", "/home/me", "/x/cfg/veldrun/registry.cfg"},
        {nullptr, "/home/me", "/home/me/.config/veldrun/registry.cfg"},
        {"", "/home/me", "/home/me/.config/veldrun/registry.cfg"},
        {"relative", "/home/me", "/home/me/.config/veldrun/registry.cfg"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(posix::SettingsFile::DefaultPath(), c.path);
    }
}

}  // namespace
