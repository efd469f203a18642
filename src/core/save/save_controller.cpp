#include "core/save/save_controller.h"

#include <atomic>

#include "core/async/background_worker.h"
#include "core/save/record_files.h"
#include "core/save/storage/save_wrapper.h"
#include "core/save/storage/serializer.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace Varnholt::Framework::Core {
namespace {

const std::int32_t kRecordsHash = NameHash(RecordFilesSave::FullName);

struct State {
    std::optional<GlobalSave> globalSave;
    std::atomic<bool> isSaveRequired = false;
    std::atomic<std::uint64_t> newestWrite = 0;
    std::atomic<bool> hasLastWriteSucceeded = false;
    BackgroundWorker writer;  // last, so that it finishes while the rest is still there

    void Write(const SaveSnapshot& snapshot, const RecordFiles::Turn& records) {
        hasLastWriteSucceeded = BaseSaveWrapper::ActiveWrapper().Save(snapshot, SaveController::SAVE_FILE_NAME);
        records.files->AfterSaveFile(records, hasLastWriteSucceeded);
        if (hasLastWriteSucceeded) {
            Log::Info("[Save Controller]: Game is saved!");
        } else {
            isSaveRequired = true;
        }
    }

    // The record files' texts go into the save before anything else is flushed: this write carries them. A save
    // without records gets no entry for them. They go first in the file, ahead of every entry that a record speaks
    // for (the coins of a claim, say): a file cut short that keeps a prize keeps the record that it was taken.
    RecordFiles::Turn TakeRecords() {
        RecordFiles::Turn records = RecordFiles::TakeTurn();
        if (!records.texts.empty() || globalSave->Contains(kRecordsHash)) {
            globalSave->GetSaveObject<RecordFilesSave>(kRecordsHash).records = records.Copies();
            globalSave->PutFirst(kRecordsHash);
        }
        return records;
    }
};
Static<State> state;

float GameClock() {
    return static_cast<float>(Time::Now());
}

GlobalSave ReadRecord(float time) {
    SaveController::WaitForWrites();
    GlobalSave record(BaseSaveWrapper::ActiveWrapper().Load(SaveController::SAVE_FILE_NAME));
    record.Init(time);
    return record;
}

void WriteNow(GlobalSave& record, std::string_view fileName) {
    record.Flush(false);
    SaveController::WaitForWrites();
    BaseSaveWrapper::ActiveWrapper().Save(record.Snapshot(), fileName);
}

// From here on a record's file waits for the save file, and a file that lags behind its copy in the save is put back.
void AttachRecordFiles() {
    GlobalSave& save = *state->globalSave;
    RecordFiles::Shared()->AttachToSave(save.Contains(kRecordsHash)
                                            ? save.GetSaveObject<RecordFilesSave>(kRecordsHash).records
                                            : std::vector<RecordFilesSave::Copy>());
    if (RecordFiles::Shared()->IsSaveDue()) SaveController::MarkAsSaveIsRequired();
}

// Entries that nobody has fetched are carried over as they are, so the first copy holds every damaged one.
void KeepDamagedEntries() {
    state->globalSave->OnEntryDamaged.Clear();
    SaveController::WaitForWrites();
    Serializer::KeepDamagedCopy(SaveController::SAVE_FILE_NAME);
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace

class SaveController::EngineCallbackReceiver final : public Component {
public:
    Routine AutoSave(float delay) {
        while (true) {
            co_await Seconds(delay);
            Guarded([] { Save(); });
        }
    }

private:
    void OnFocusChanged(bool hasFocus) override {
        if (!hasFocus) Save();
    }
    // A record's change is saved at the end of its frame: the prize that goes with it, given in the same frame, reaches
    // the disk in the same write, and neither waits for the periodic save.
    void OnLateUpdate() override {
        if (RecordFiles::Shared()->IsSaveDue()) Guarded([] { Save(); });
    }
    void OnCreate() override { Application::OnQuitting.Add(this, &WaitForWrites); }
};

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    Serializer::Init();
    SceneObject& host = SceneObject::Create("[SAVE CALLBACK RECIEVER]");
    host.KeepAcrossLoads();
    const auto receiver = host.AddComponent<EngineCallbackReceiver>();

    const float time = overrideTime == kUseGameClock ? GameClock() : overrideTime;
    if (clearSave) {
        InitClear(time);
    } else {
        Load(time);
    }
    if (autoSaveDelay > 0) receiver->StartRoutine(receiver->AutoSave(autoSaveDelay));
}

void SaveController::Load(float time) {
    if (IsSaveLoaded()) return;
    state->globalSave = ReadRecord(time);
    // A damaged file was copied or moved aside as it was read; what could be read of it is written soon.
    if (state->globalSave->Damage() != SaveSnapshot::Damage::None) MarkAsSaveIsRequired();
    state->globalSave->OnEntryDamaged.Add(&KeepDamagedEntries);
    AttachRecordFiles();
    Log::Info("[Save Controller]: Save is loaded!");
    OnSaveLoaded();
}

void SaveController::InitClear(float time) {
    state->globalSave.emplace().Init(time);
    AttachRecordFiles();
    Log::Info("[Save Controller]: Created clear save!");
}

void SaveController::UnloadStatic() {
    state.Reset();
    OnSaveLoaded.Clear();
}

void SaveController::MarkAsSaveIsRequired() {
    state->isSaveRequired = true;
}

// A changed record file waits for a write of this file, so that write is required. A file whose text a written save
// carries already is only tried again: the save file need not be written for it.
void SaveController::Save(bool forceSave, bool useThreads) {
    if (!IsSaveLoaded()) return;
    State& self = *state;
    const bool isThreaded = useThreads && BaseSaveWrapper::ActiveWrapper().UseThreads();
    if (!(forceSave || IsSaveRequired() || RecordFiles::Shared()->IsSaveDue())) {
        if (!RecordFiles::Shared()->IsAnyFileBehindTheSave()) return;
        const auto retry = [files = RecordFiles::Shared()] { files->WriteLagging(); };
        if (isThreaded) return self.writer.Post(retry);
        WaitForWrites();
        return retry();
    }
    RecordFiles::Turn records = self.TakeRecords();
    self.globalSave->Flush(true);

    if (isThreaded) {
        self.isSaveRequired = false;
        self.writer.Post(
            [&self, snapshot = self.globalSave->Snapshot(), records = std::move(records), ticket = ++self.newestWrite] {
                // A slow disk skips to the newest record instead of working through a backlog.
                if (ticket == self.newestWrite) self.Write(snapshot, records);
            });
    } else {
        WaitForWrites();
        self.isSaveRequired = false;
        self.Write(self.globalSave->Snapshot(), records);
    }
}

void SaveController::WaitForWrites() {
    state->writer.WaitUntilIdle();
}

// Saves are posted from this thread only, so the newest write, which is never skipped, is this one.
bool SaveController::SaveAndWait() {
    if (!IsSaveLoaded()) return false;
    Save(true);
    WaitForWrites();
    return state->hasLastWriteSucceeded;
}

void SaveController::SaveCustom(GlobalSave* record) {
    if (record) WriteNow(*record, SAVE_FILE_NAME);
}

void SaveController::PresetsSave(std::string_view fullFileName) {
    if (GlobalSave* save = LoadedSave()) WriteNow(*save, fullFileName);
}

GlobalSave SaveController::GetGlobalSave() {
    return ReadRecord(GameClock());
}

void SaveController::DeleteSaveFile() {
    WaitForWrites();
    BaseSaveWrapper::ActiveWrapper().Delete(SAVE_FILE_NAME);
}

void SaveController::UpdateTime(float time) {
    if (GlobalSave* save = LoadedSave()) save->SetTime(time);
}

void SaveController::Info() {
    if (const GlobalSave* save = LoadedSave()) save->Info();
}

bool SaveController::IsSaveLoaded() {
    return state->globalSave.has_value();
}

SaveSnapshot::Damage SaveController::Damage() {
    return IsSaveLoaded() ? state->globalSave->Damage() : SaveSnapshot::Damage::None;
}

bool SaveController::IsSaveRequired() {
    return state->isSaveRequired;
}

float SaveController::GameTime() {
    return IsSaveLoaded() ? state->globalSave->GameTime() : 0;
}

DateTime SaveController::LastExitTime() {
    return IsSaveLoaded() ? state->globalSave->LastExitTime() : DateTime();
}

GlobalSave* SaveController::LoadedSave() {
    if (IsSaveLoaded()) return &*state->globalSave;
    Log::Error("Save controller has not been initialized");
    return nullptr;
}

}  // namespace Varnholt::Framework::Core
