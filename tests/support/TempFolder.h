#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path of name inside the folder.
    std::string File(const std::string& name) const;
    // Writes bytes to name inside the folder (creating sub-folders) and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The whole content of name inside the folder; empty when it does not exist.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
};
