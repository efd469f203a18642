// A page element that runs an action.
#include "scenes/game/page_entrance.h"

#include "engine/motion/tweens.h"
#include "presentation/ui/ui_page.h"

namespace Varnholt {
namespace {

constexpr float kPopTime = 0.35f;

// Turns the page's notice of its state into a call of the action. Hiding does nothing, so the
// action runs again at the next showing.
class ShowListener final : public Component, public IUIPageElement {
public:
    explicit ShowListener(Action action) : action(std::move(action)) {}

    void Init(UIPage&) override {}
    void OnPageStateChanged(bool isShown) override {
        if (isShown) action();
    }

private:
    Action action;
};

}  // namespace

void WhenPageShows(SceneObject& object, Action action) {
    object.AddComponent<ShowListener>(std::move(action));
}

void PopInWithPage(SceneObject& object, float startScale, float delay) {
    WhenPageShows(object, [&object, startScale, delay] {
        // A page shown again during the pop would otherwise have two tweens pulling at one scale.
        // The object then waits at its start scale until the delay is over.
        motion::Kill(object);
        object.SetLocalScale(startScale);
        motion::Scale(object, 1.f, kPopTime).SetEase(motion::Ease::OutBack).SetDelay(delay).SetUnscaled();
    });
}

}  // namespace Varnholt
