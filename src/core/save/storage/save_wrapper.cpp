/*
 * Keeps save snapshots as files, leaving decoding, logging and setting aside to Serializer.
 */
#include "core/save/storage/save_wrapper.h"

#include "core/save/storage/serializer.h"

namespace Varnholt::Framework::Core {

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() {
    static DefaultSaveWrapper wrapper;
    return wrapper;
}

SaveSnapshot DefaultSaveWrapper::Load(std::string_view fileName) {
    Serializer::Loaded<SaveSnapshot> loaded = Serializer::Load<SaveSnapshot>(fileName);
    // A file set aside yields a default record, just as a missing file does, so only this mark
    // tells the two apart.
    if (loaded.result == Serializer::ReadResult::SetAside) loaded.record.damage = SaveSnapshot::Damage::Unread;
    return std::move(loaded.record);
}

bool DefaultSaveWrapper::Save(const SaveSnapshot& save, std::string_view fileName) {
    return Serializer::Serialize(save, fileName);
}

void DefaultSaveWrapper::Delete(std::string_view fileName) {
    Serializer::DeleteFileAtPDP(fileName);
}

}  // namespace Varnholt::Framework::Core
