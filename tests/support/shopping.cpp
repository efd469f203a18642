/*
 * Goes through a purchase by button names and typed text, with waits between the steps for the
 * screens to settle.
 */
#include "support/shopping.h"

namespace test {

void ChooseProduct(Player& player, std::string_view key) {
    constexpr int kMostDrags = 12;
    const std::string button = fmt::format("Buy:{}", key);
    player.Do("wait 1");
    // Looks before each drag, so a product already in view needs none. After twelve drags in vain
    // the loop just ends, and TapButton below throws when its own wait runs out.
    for (int drag = 0; drag < kMostDrags && !player.HasButton(button); ++drag) {
        player.Do("drag 12 700 12 560");
        player.Do("wait 2");
    }
    player.TapButton(button);
    player.WaitForButton("paypal");
}

void FillInCard(Player& player, std::string_view number, std::string_view date) {
    player.TapButton("credit_card");
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"Number", number}, {"Date", date},  {"CVC", "7391"},
        {"First", "Ann"},   {"Last", "Lee"}, {"Email", "ann@mail.com"},
    };
    for (const auto& [field, text] : entries) {
        // The tap comes first, to choose the field that the typed text goes into.
        player.TapButton(fmt::format("InputField_{}", field));
        player.Do(fmt::format("type {}", text));
    }
    player.Do("wait 0.1");
}

void Claim(Player& player) {
    player.WaitForButton("Claim");
    player.Do("wait 2");
    player.TapButton("Claim");
    player.Do("wait 5");
}

}  // namespace test
