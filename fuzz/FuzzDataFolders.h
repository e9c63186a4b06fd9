#pragma once
// The program and CD-ROM folders of the data-file fuzz targets, made once with every data file at
// its minimal content. An input writes the files it is about over them and opens a fresh
// g_DataFiles; EndInput puts the minimal files back and the headless platform in its start
// state, so that every input starts from the same folders whatever the one before it wrote.
// Writing the whole set again for every input would cost more than the input itself.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "platform/headless/Headless.h"
#include "shell/CDataFiles.h"

class FuzzDataFolders {
public:
    // The folders of a target, made at the first call: maxInstall and cacheSize as for
    // fixtures::DataFilesEnvironment, the same at every call of one target.
    static FuzzDataFolders& Get(bool maxInstall, uint32_t cacheSize = 1) {
        static FuzzDataFolders folders(maxInstall, cacheSize);
        return folders;
    }

    const std::string& ProgramFolder() const { return env_.ProgramFolder(); }
    const std::string& CdFolder() const { return env_.CdFolder(); }

    // Writes name into the program folder or, with onCd, into the CD-ROM folder instead (its
    // minimal copy leaves the program folder until EndInput).
    void Write(const std::string& name, const std::string& bytes, bool onCd = false) {
        if (!minimal_.count(name)) minimal_[name] = ReadFile(ProgramFolder() + "/" + name);
        if (onCd) {
            std::filesystem::remove(ProgramFolder() + "/" + name);
            movedToCd_[name] = true;
        }
        fixtures::WriteFixtureFile(onCd ? CdFolder() : ProgramFolder(), name, bytes);
        written_[name] = true;
    }

    // Every file of both folders by its path, with its bytes, but the disk cache, which each
    // open makes anew.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const std::string& folder : {ProgramFolder(), CdFolder()})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename() != "cache.vn")
                    files[entry.path().string()] = *ReadFile(entry.path().string());
        return files;
    }

    CDataFiles& Open(bool verData = false) {
        g_DataFiles.Construct();
        return env_.Open(verData);
    }

    void EndInput() {
        g_DataFiles.Destroy();
        for (auto& [name, written] : written_) {
            if (!written) continue;
            written = false;
            if (movedToCd_[name]) {
                std::filesystem::remove(CdFolder() + "/" + name);
                movedToCd_[name] = false;
            }
            if (const std::optional<std::string>& bytes = minimal_[name])
                fixtures::WriteFixtureFile(ProgramFolder(), name, *bytes);
            else
                std::filesystem::remove(ProgramFolder() + "/" + name);
        }
        headless::Reset();
    }

private:
    FuzzDataFolders(bool maxInstall, uint32_t cacheSize) : env_(maxInstall, cacheSize) {
        fixtures::WriteMinimalDataFiles(ProgramFolder());
    }

    // The file's bytes; nothing when there is no such file.
    static std::optional<std::string> ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fixtures::DataFilesEnvironment env_;
    // What each file written held before the first input wrote it.
    std::map<std::string, std::optional<std::string>> minimal_;
    std::map<std::string, bool> written_, movedToCd_;
};
