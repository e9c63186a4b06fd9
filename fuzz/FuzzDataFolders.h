#pragma once
// The program and CD-ROM folders of the data-file fuzz targets, made once with every data file at
// its minimal content. An input writes the files it is about over them and opens g_DataFiles;
// EndInput puts the minimal files back and the headless platform in its start state, so that
// every input starts from the same folders whatever the one before it wrote. Writing the whole
// set again for every input would cost more than the input itself.
// While every file is read from the program folder and no version overlay is loaded, the
// g_DataFiles that the first such input opened stays open for the next: each of them maps again
// only the data files that it or the one before it wrote, which is all that differs.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "platform/headless/Headless.h"
#include "shell/CDataFiles.h"
#include "shell/DataFileTable.h"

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
        const bool onCd = std::any_of(movedToCd_.begin(), movedToCd_.end(),
                                      [](const auto& moved) { return moved.second; });
        if (kept_ && !verData && !onCd && g_DataFiles.Exists()) {
            bool reopen[kDataFileCount] = {};
            for (uint32_t id : stale_) reopen[id] = true;
            for (const auto& [name, written] : written_)
                if (const std::optional<uint32_t> id = DataFileId(name); written && id)
                    reopen[*id] = true;
            for (uint32_t id = 0; id < kDataFileCount; ++id)
                if (reopen[id]) g_DataFiles->bases[id] = g_DataFiles->files[id]->Open();
            stale_.clear();
            return *g_DataFiles;
        }
        stale_.clear();
        kept_ = !verData && !onCd;
        g_DataFiles.Construct();
        if (kept_ && !keptBefore_) {
            // The first one kept is taken down at once and opened again, so that the teardown
            // of an open set stays under test.
            keptBefore_ = true;
            env_.Open();
            g_DataFiles.Construct();
        }
        return env_.Open(verData);
    }

    void EndInput() {
        if (!kept_ || !g_DataFiles.Exists()) {
            g_DataFiles.Destroy();
            kept_ = false;
        }
        for (auto& [name, written] : written_) {
            if (!written) continue;
            written = false;
            // The mapping of the input's bytes goes before the file is written over; the next
            // Open maps the file again.
            if (const std::optional<uint32_t> id = DataFileId(name); id && kept_) {
                g_DataFiles->files[*id]->Close();
                g_DataFiles->bases[*id] = nullptr;
                stale_.push_back(*id);
            }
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

    // The id of the data file called name; nothing for the other files of the folders.
    static std::optional<uint32_t> DataFileId(const std::string& name) {
        for (const DataFileRow& row : kDataFileTable)
            if (name == row.name) return row.fileId;
        return std::nullopt;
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
    // g_DataFiles stays open from one input to the next; the data files it has let go of.
    bool kept_ = false, keptBefore_ = false;
    std::vector<uint32_t> stale_;
};
