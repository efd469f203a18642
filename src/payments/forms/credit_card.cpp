/*
 * Works on card numbers as plain text: a checksum test, two lookups by leading digits, and a
 * reversible letter swap over Base64. The functions share no state and can be called in any order.
 */
#include "payments/forms/credit_card.h"

#include "payments/toolbox/helper_funcs.h"

namespace {

struct Scheme {
    std::string_view prefix;
    std::string_view name;
};

// The first match holds.
constexpr Scheme kSchemes[] = {
    {"50", "Maestro"},  {"58", "Maestro"}, {"63", "Maestro"}, {"67", "Maestro"}, {"51", "Master"},
    {"52", "Master"},   {"53", "Master"},  {"54", "Master"},  {"55", "Master"},  {"35", "JCB"},
    {"62", "Unionpay"}, {"37", "Amex"},    {"4", "Visa"},     {"6", "Discover"}, {"7", "Gasoline"},
};

// Holds the 64 letters of Base64 in an order of its own. The padding sign is not among them, so
// Encrypt handles it before any lookup.
constexpr std::string_view kAlphabet = "0123456789+/abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr size_t kMultiplier = 27;  // odd, so that no two letters meet
constexpr size_t kAddend = 11;

}  // namespace

bool CreditCard::IsLuhnValid(std::string_view cardNumber) {
    int sum = 0;
    bool isDoubled = false;
    for (auto character = cardNumber.rbegin(); character != cardNumber.rend(); ++character) {
        if (*character < '0' || *character > '9') return false;
        // Every second digit from the right counts double, and a two-digit result counts as the
        // sum of its digits: 7 gives 14, then 14 - 9 = 5. For "18" the sum is 8 + 2 = 10, which is
        // valid.
        const int value = (*character - '0') * (isDoubled ? 2 : 1);
        sum += value > 9 ? value - 9 : value;
        isDoubled = !isDoubled;
    }
    return sum % 10 == 0;
}

std::string_view CreditCard::GetBINName(std::string_view cardNumber) {
    // Two-digit prefixes stand before the one-digit ones that they begin with, so "62" gives
    // Unionpay and "60" falls through to Discover.
    for (const Scheme& scheme : kSchemes) {
        if (cardNumber.starts_with(scheme.prefix)) return scheme.name;
    }
    return {};
}

int CreditCard::GetBINNameIdx(std::string_view cardNumber) {
    // A single digit gives -1, even 4 or 5.
    if (cardNumber.size() < 2) return -1;
    if (cardNumber.starts_with("37")) return 2;
    if (cardNumber.starts_with('5')) return 1;
    return cardNumber.starts_with('4') ? 0 : -1;
}

std::string CreditCard::Encrypt(std::string_view s) {
    std::string text = HelperFuncs::StringToBase64String(s);
    for (char& letter : text) {
        // The letter '0' has index 0 and becomes index 11, '/'; '1' becomes 27 + 11 = 38, 'A'.
        letter = letter == '=' ? '.' : kAlphabet[(kAlphabet.find(letter) * kMultiplier + kAddend) % kAlphabet.size()];
    }
    return text;
}
