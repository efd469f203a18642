// The files that records keep of their own in the data folder, beside the save file: the daily and timed rewards',
// the piggy bank's, the video counts'. A prize is kept in the save file, and the record that says it was taken must
// not reach the disk before it, nor stay behind it for good. So a text that the disk refuses, or that is written
// while the save file's last write has failed, is held: it is what reads of that file give from then on, and it is
// written right after the next write of the save file that succeeds. Saves go on until no text is held.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Names are those of platform::Files, and name one file whatever their form. Every call may be made on any thread.
class RecordFiles {
public:
    // The running application's. Main thread only; the object may be held and used on any thread.
    static std::shared_ptr<RecordFiles> Shared();

    std::optional<std::string> Read(std::string_view name);
    bool Exists(std::string_view name);
    // True when the text is on disk now, false when it is held behind the save file. Throws platform::FileError when
    // the disk refuses it, and holds it all the same; a name outside the folder throws and holds nothing.
    bool Write(std::string_view name, std::string text);
    // The same without trying the disk, for a caller that knows that the save file lacks its prize.
    void Hold(std::string_view name, std::string text);
    // Drops what is held for the file too. False when there was neither.
    bool Delete(std::string_view name);
    bool IsAnyHeld();

    struct Held {
        std::string text;
        std::uint64_t version = 0;  // a later text of the same file has a higher one
    };
    // The texts held as the save file is flushed: its next write carries their prizes.
    struct Turn {
        std::shared_ptr<RecordFiles> files;
        std::map<std::string, Held, std::less<>> held;  // by path
    };
    static Turn TakeTurn();
    // After that write of the save file, on whatever thread made it. Written, the turn's texts follow it to the disk;
    // failed, every write is held until one succeeds.
    void AfterSaveFile(const Turn& turn, bool isWritten);

private:
    void HoldLocked(const std::string& path, std::string text);

    std::mutex mutex;
    std::map<std::string, Held, std::less<>> held;  // by path
    std::uint64_t versions = 0;
    bool isSaveFileBehind = false;
};

}  // namespace Varnholt::Framework::Core
