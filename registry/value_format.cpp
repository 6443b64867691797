#include "registry/value_format.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/decimal_text.h"
#include "registry/value_write.h"

namespace tolvex {
namespace {

constexpr wchar_t kMissingValueText[] = L"存在しないキーです";
constexpr wchar_t kEmptyBinaryText[] = L"長さ 0 のバイナリ値";

std::wstring HexByte(std::uint8_t byte, bool upperCase) {
    const wchar_t* digits = upperCase ? L"0123456789ABCDEF" : L"0123456789abcdef";
    // The high four bits come first: 0x3A gives "3A".
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

// The bytes as hex pairs from the last byte to the first, without separators.
template <typename Bytes>
std::wstring ReversedHex(const Bytes& bytes, bool upperCase) {
    // One template serves both the byte vector of a ByteArray and the string_view of
    // FormatDwordText. Going backwards puts the most significant byte of little-endian data first.
    std::wstring hex;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        hex += HexByte(static_cast<std::uint8_t>(*byte), upperCase);
    }
    return hex;
}

// A whole number held in a double, in plain decimal digits. The double's 53-bit
// mantissa times its power of two is worked out exactly, in limbs of nine decimal digits,
// so that no floating-point formatting is needed.
std::wstring WholeNumberText(double number) {
    // Handled first because frexp gives no usable exponent for infinity.
    if (std::isinf(number)) return L"inf";
    constexpr std::uint32_t kLimb = 1000000000;
    int exponent = 0;
    const double fraction = std::frexp(number, &exponent);
    // The fraction is 0 or lies in [0.5, 1), so scaling it by 2^53 gives a whole number and loses
    // nothing. For 1.0 the fraction is 0.5 and the exponent 1: the mantissa is 2^52, the exponent
    // becomes -52, and the shift below brings back 1.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // The bits shifted out are zeros, since the number is whole. The limit of 63 keeps the shift
    // below the width of the type, where it would be undefined.
    if (exponent < 0) mantissa >>= std::min(-exponent, 63);
    std::vector<std::uint32_t> limbs;  // least significant first
    // The test for an empty list gives zero one limb, so that limbs.back() below is valid.
    for (; mantissa != 0 || limbs.empty(); mantissa /= kLimb) {
        limbs.push_back(static_cast<std::uint32_t>(mantissa % kLimb));
    }
    for (int doubling = 0; doubling < exponent; ++doubling) {
        // The carry is at most 1: 2 * 999999999 + 1 is 1999999999, which leaves 999999999 and
        // carries 1.
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t twice = 2ULL * limb + carry;
            limb = static_cast<std::uint32_t>(twice % kLimb);
            carry = static_cast<std::uint32_t>(twice / kLimb);
        }
        if (carry != 0) limbs.push_back(carry);
    }
    std::wstring text = DecimalText(limbs.back());
    for (auto limb = std::next(limbs.rbegin()); limb != limbs.rend(); ++limb) {
        const std::wstring digits = DecimalText(*limb);
        // Lower limbs need their leading zeros: 1000000005 is held as the limbs 5 and 1 and must
        // read "1" followed by "000000005".
        text.append(9 - digits.size(), L'0').append(digits);
    }
    return text;
}

// Works for data of any length, not just four bytes: 10 27 00 00 gives "0x00002710 (10000)", and
// data that is present but empty gives "0x (0)".
std::wstring DwordDataPart(const ByteArray& data) {
    if (!data) return L"0x00000000 (0)";
    double number = 0;
    double weight = 1;
    // After 128 bytes the weight reaches 2^1024 and becomes infinite. Infinity times a zero byte
    // would be NaN and spoil the sum, hence the test on the byte.
    for (const std::uint8_t byte : *data) {
        // Past the double range the weight is infinite; a zero byte there adds nothing.
        if (byte != 0) number += byte * weight;
        weight *= 256;
    }
    return L"0x" + ReversedHex(*data, true) + L" (" + WholeNumberText(number) + L")";
}

std::wstring DataText(const Services& services, const ByteArray& data) {
    if (!data) return {};
    return services.ansi.FromAnsi(
        std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

std::wstring SingleTextPart(const Services& services, const ByteArray& data) {
    std::wstring text = DataText(services, data);
    // Removes one NUL only; a second one before it stays in the text.
    if (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
}

std::wstring MultiTextPart(const Services& services, const ByteArray& data) {
    std::wstring text = DataText(services, data);
    // The terminators become spaces too: a, NUL, b, NUL, NUL gives "a b" with two spaces behind
    // it.
    std::replace(text.begin(), text.end(), L'\0', L' ');
    return text;
}

std::wstring BytesPart(const ByteArray& data) {
    // The label stands for absent data only; a vector that is present but empty gives an empty
    // text.
    return data ? HexPairsText(*data, true) : kEmptyBinaryText;
}

std::wstring BytesPrefix(std::int32_t type) {
    switch (type) {
        case kRegNone:
            return L"REG_NONE ";
        case kRegBinary:
            return L"";
        case kRegResourceList:
            return L"REG_RESOURCE_LIST";
        default:
            return L"Other Type";
    }
}

}  // namespace

std::wstring FormatValue(const Services& services, const ByteArray& data, std::int32_t type) {
    switch (type) {
        // Not a registry type: -1 marks a value that does not exist, which is why the type is
        // signed.
        case -1:
            return kMissingValueText;
        case kRegSz:
            return L"REG_SZ " + SingleTextPart(services, data);
        case kRegExpandSz:
            return L"REG_EXPAND_SZ" + SingleTextPart(services, data);
        case kRegMultiSz:
            return L"REG_MULTI_SZ " + MultiTextPart(services, data);
        case kRegDword:
            return L"REG_DWORD " + DwordDataPart(data);
        default:
            return BytesPrefix(type) + BytesPart(data);
    }
}

std::wstring HexPairsText(std::span<const std::uint8_t> bytes, bool upperCase) {
    std::wstring hex;
    for (const std::uint8_t byte : bytes) {
        if (!hex.empty()) hex += L' ';
        hex += HexByte(byte, upperCase);
    }
    return hex;
}

std::wstring FormatDwordText(std::string_view bytes) {
    // The hex text is both shown and parsed for the number: the bytes FF FF FF FF give
    // "0xffffffff(-1)".
    const std::wstring hex = ReversedHex(bytes, false);
    return L"0x" + hex + L"(" + DecimalText(HexToLong(hex)) + L")";
}

}  // namespace tolvex
