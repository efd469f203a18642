/*
 * Builds order numbers and random ids, and converts between raw bytes, Base64 and zlib streams.
 * ZipCompress packs first and encodes last, and ZipDecompress undoes these steps in reverse.
 * Decoding goes through DecodeBase64, whose exception reaches the caller except in ZipDecompress,
 * which logs it.
 */
#include <openssl/evp.h>
#include <zlib.h>

#include "core/utils/unicode.h"
#include "engine/serial/date_time.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/toolbox/crypto.h"
#include "payments/toolbox/helper_funcs.h"
#include "util/convert/convert_string.h"

namespace HelperFuncs {
namespace {

// A few kilobytes of zlib can stand for gigabytes.
constexpr std::size_t kMaxInflatedBytes = 4 << 20;

const Bytef* In(std::string_view bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

Bytef* Out(std::string& bytes) {
    return reinterpret_cast<Bytef*>(bytes.data());
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    return Varnholt::ConvertString::ToByteArray(Varnholt::ToUtf16(text));
}

// The stream does not tell its unpacked size beforehand, so the buffer has the full limit from the
// start and is cut to the real length afterwards. A text of exactly 4 MiB still fits, and one byte
// more is refused.
std::string Inflate(std::string_view packed) {
    std::string text(kMaxInflatedBytes, '\0');
    uLongf length = text.size();
    const int result = uncompress(Out(text), &length, In(packed), packed.size());
    if (result != Z_OK) throw std::invalid_argument(result == Z_BUF_ERROR ? "The data is too long" : zError(result));
    return text.substr(0, length);
}

}  // namespace

int GetUserId() {
    return FunctionDefine::Instance->userId;
}

std::string GenerateOrderId(int userId) {
    constexpr int kLowest = 100000;
    constexpr int kLimit = 999999;
    // The random part has six digits in every case: RandomInt leaves out its upper bound, so the
    // range is 100000 to 999998.
    return fmt::format("{0}-{1}-{2}-{3}", engine::DateTime::Now().ToString("yyyy-M-d"), GetTimeStamp(),
                       Crypto::RandomInt(kLowest, kLimit), userId);
}

std::string CreateRandomIds(int count) {
    return Crypto::RandomText(DistinctIdTable, count);
}

std::string StringToBase64String(std::string_view source) {
    // Three bytes give four characters, with a started group counted as whole, and EVP_EncodeBlock
    // also writes a closing zero byte. For 5 bytes that makes 2 * 4 + 1 = 9, and the resize then
    // drops the zero to leave 8.
    std::string digits((source.size() + 2) / 3 * 4 + 1, '\0');
    digits.resize(EVP_EncodeBlock(Out(digits), In(source), static_cast<int>(source.size())));
    return digits;
}

std::string Base64StringToString(std::string_view str) {
    const std::vector<std::uint8_t> bytes = DecodeBase64(str);
    return {bytes.begin(), bytes.end()};
}

// Each byte becomes one int from 0 to 255; bytes are not joined into larger numbers.
std::vector<int> Base64StringToInt32s(std::string_view str) {
    const std::vector<std::uint8_t> bytes = DecodeBase64(str);
    return {bytes.begin(), bytes.end()};
}

std::string ZipCompress(std::string_view param) {
    if (param.empty()) return {};
    // compressBound gives the worst case, which can exceed the size of the input. compress then
    // sets the length to what it really wrote, so the cut below must come after it.
    uLongf length = compressBound(param.size());
    std::string packed(length, '\0');
    if (const int result = compress(Out(packed), &length, In(param), param.size()); result != Z_OK) {
        DebugLog::LogError("ZipCompress fail {}", zError(result));
        return {};
    }
    DebugLog::Log("ZipCompress compressedData.Length = {0}", length);
    return StringToBase64String(packed.substr(0, length));
}

std::string ZipDecompress(std::string_view param) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (param.empty()) return {};
    try {
        const std::string text = Inflate(Base64StringToString(param));
        // The mark is dropped so that the text begins with its first real character.
        return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
    } catch (const std::invalid_argument& failure) {
        DebugLog::LogError("ZipDecompress fail {}", failure.what());
        return {};
    }
}

}  // namespace HelperFuncs
