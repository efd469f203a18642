// The files that records keep of their own in the data folder, beside the save file: the daily and timed rewards',
// the piggy bank's, the video counts'. A prize is kept in the save file, and the record that says it was taken must
// reach the disk in the same write, or a kill or a folder that refuses one file between two writes pays it twice or
// loses it. So the save file is the one commit point: it carries the latest text of every such record
// (RecordFilesSave), and a record's own file is written only after a write of the save file that carries that text has
// succeeded. At load, a file that differs from the save's copy (missing, lagging behind, damaged) is put back from the
// copy, once it is kept aside; only a copy that reads as its record is put back, and only over a file that the game
// keeps (RecordFiles::Kind).
//
// Before a save is loaded (or in a program that keeps none) there is nothing to commit to: a text goes to its file at
// once, and to the save's copies once it is loaded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_object.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// The copies in the save file. A save written before there were copies has none, and its records' files stand.
struct RecordFilesSave final : ISaveObject {
    static constexpr std::string_view FullName = "Varnholt.Framework.RecordFilesSave";  // its key in save files

    struct Copy {
        std::string file;  // its name in the data folder, so that a moved folder keeps its records
        std::string text;
        bool deleted = false;  // a deleted record is not put back
        BOOST_DESCRIBE_CLASS(Copy, (), (file, text, deleted), (), ())
    };
    std::vector<Copy> records;
};
BOOST_DESCRIBE_STRUCT(RecordFilesSave, (), (records))

// Names are those of platform::Files, and name one file whatever their form. Every call may be made on any thread.
class RecordFiles {
public:
    // Whether a text holds a record of its kind as its owner reads it: what a load of that record would not refuse.
    using Check = std::function<bool(std::string_view text)>;
    // Reads a text as the record's owner loads it, and throws where it holds no record of its kind.
    using Reader = std::function<void(std::string_view text)>;
    // The record files that the game keeps. Each owner makes one at namespace scope for its file, named as in the data
    // folder ("dailyrewards/dailyrewards_save.json"), with the way it reads its kind; it holds for the process. A text
    // reads where that doesn't throw, and an empty one never does. A save may be damaged or forged, and name any file
    // with any text: only these files are put back from its copies, and only from a copy that reads.
    struct Kind {
        Kind(std::string_view name, Reader read);
    };

    // The running application's. Main thread only; the object may be held and used on any thread.
    static std::shared_ptr<RecordFiles> Shared();

    // The latest text, whether or not its file has it yet.
    std::optional<std::string> Read(std::string_view name);
    bool Exists(std::string_view name);
    // True when the text is on disk now, false when it waits for the save file. Throws platform::FileError when the
    // disk refuses it before a save is loaded, and keeps it all the same; a name outside the folder throws and keeps
    // nothing.
    bool Write(std::string_view name, std::string text);
    // The file goes once the save file says so. False when there was no such record.
    bool Delete(std::string_view name);
    // For a record whose latest text can't be read: that text is kept under the name that platform::Files::SetAside
    // gives, which is returned, and the record is gone. Its own file goes as a deletion does, after the save file: only
    // what a save carries is written there. Throws platform::FileError.
    std::string SetAside(std::string_view name);
    // A record has changed since the save file last took the copies: a save is due.
    bool IsSaveDue();
    // A record whose file lags behind the save file, waiting for a write of it or for the disk.
    bool IsAnyFileBehindTheSave();

    // A record's text as a write of the save file takes it, which its file then follows.
    struct TextBehindTheSave {
        std::string text;
        bool isDeleted = false;
        std::uint64_t version = 0;  // a later text of the same file has a higher one
    };
    // The copies as the save file is flushed: its next write carries them.
    struct Turn {
        std::shared_ptr<RecordFiles> files;
        std::map<std::string, TextBehindTheSave, std::less<>> texts;  // by path

        std::vector<RecordFilesSave::Copy> Copies() const;
    };
    static Turn TakeTurn();
    // After that write of the save file, on whatever thread made it. Written, the turn's texts follow it to the disk;
    // failed, they wait for a write that succeeds.
    void AfterSaveFile(const Turn& turn, bool isWritten);
    // Tries again the files of texts that a written save file carries, without writing the save file again.
    void WriteLagging();
    // Once the save is loaded, with its copies: from then on a text waits for the save file. A file that differs
    // from its copy is put back, once it is kept aside; a record written before, in this run, is newer than its copy
    // and stands. A copy that doesn't read as its record never replaces a file: the file stands, and where it reads,
    // the next save carries it in place of that copy. A copy of a file that the game doesn't keep is dropped.
    void AttachToSave(const std::vector<RecordFilesSave::Copy>& copies);

private:
    struct Record : TextBehindTheSave {
        bool isCommitted = false;  // a written save file carries this version
        bool isOnDisk = false;
        std::string_view keepFileAs;  // where set, the file there is kept aside with that ending before it is replaced
        std::optional<std::uint64_t> failedVersion;  // the version whose write was last refused, logged once
    };
    void Change(const std::string& path, std::string text, bool isDeleted);
    void PutBack(const std::string& path, const RecordFilesSave::Copy& copy, const Check& reads);
    // Under the lock. Whether the file now matches the record.
    bool WriteFile(const std::string& path, Record& record);
    void WriteLaggingLocked();

    std::mutex mutex;
    std::map<std::string, Record, std::less<>> records;  // by path
    std::uint64_t versions = 0;
    bool isAttached = false;
    bool isSaveDue = false;
};

// "Log, set aside, go on", for every file of the data folder that is moved or copied aside: `keep` does it and gives
// the new path. A problem, where given, says why the file can't be read and is logged as an error first. A disk that
// refuses is logged, and the game goes on without the file kept; the answer says whether it was.
bool KeepAside(std::string_view path, std::string_view problem, const std::function<std::string()>& keep);

}  // namespace Varnholt::Framework::Core
