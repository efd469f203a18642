// Functions of a card number, given as digits only.
#pragma once

#include <array>
#include <string>
#include <string_view>

class CreditCard {
public:
    // The test cards that matter are the payment server's: see tools/sandbox_server.
    static constexpr std::array<std::string_view, 0> TestCardNums{};

    // True for the empty text.
    static bool IsLuhnValid(std::string_view cardNumber);
    // The card's scheme; empty when it is not known.
    static std::string_view GetBINName(std::string_view cardNumber);
    // 0 for a number that starts with 4, 1 with 5, 2 with 37; otherwise -1.
    static int GetBINNameIdx(std::string_view cardNumber);
    // Base64 with its letters swapped. It protects nothing, and no payment uses it.
    static std::string Encrypt(std::string_view s);
};
