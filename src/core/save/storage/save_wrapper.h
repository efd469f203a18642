// Where the save is stored. A back end works on snapshots, so that it can write from another thread.
#pragma once

#include "core/save/format/save_snapshot.h"
#include "engine/routine/routine.h"

namespace Varnholt::Framework::Core {

class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    // The back end of this platform.
    static BaseSaveWrapper& ActiveWrapper();

    // A fresh snapshot where there is no file; its `damage` says how much of a damaged one it holds.
    virtual SaveSnapshot Load(std::string_view fileName) = 0;
    // Whether the save is now stored.
    virtual bool Save(const SaveSnapshot& save, std::string_view fileName) = 0;
    virtual void Delete(std::string_view fileName) = 0;
    virtual bool UseThreads() const { return false; }
};

// A file in the data folder.
class DefaultSaveWrapper final : public BaseSaveWrapper {
public:
    SaveSnapshot Load(std::string_view fileName) override;
    bool Save(const SaveSnapshot& save, std::string_view fileName) override;
    void Delete(std::string_view fileName) override;
    bool UseThreads() const override { return true; }
};

// The back end of browser builds. Outside a browser there is no storage behind it: it keeps nothing, and says so.
class WebGLSaveWrapper final : public BaseSaveWrapper {
public:
    void Init(std::string_view /*prefix*/) {}
    Routine PreloadSaveData() { co_return; }

    SaveSnapshot Load(std::string_view) override { return {}; }
    bool Save(const SaveSnapshot&, std::string_view) override { return false; }
    void Delete(std::string_view) override {}
};

}  // namespace Varnholt::Framework::Core
