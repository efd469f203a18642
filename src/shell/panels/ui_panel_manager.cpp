/*
 * Works through a queue so that requested panels open one after another. TryOpenNext takes the
 * front panel when none is open or waiting, a routine opens it, and closing it frees the place for
 * the next. Opening is a routine because it may have to wait for the reward animation to end. Some
 * time after the start, a random pick of the eligible offers joins the same queue.
 */
#include "shell/panels/ui_panel_manager.h"

#include <algorithm>

#include "core/events/game_controller_events.h"
#include "engine/base/random.h"
#include "shell/features/feature_manager.h"
#include "shell/panels/ui_base_controller.h"
#include "shell/panels/ui_panel_component.h"
#include "shell/panels/ui_panel_offer_system.h"

namespace Varnholt::Framework {
namespace {

// Held outside the manager, so the flags can be read and set while there is none. Once
// hasOffersAnimationPlayed is set, a manager created later does not schedule the offers.
struct State {
    Ref<UIPanelManager> instance;
    bool hasRewardCollection = false;
    bool isRewardFlowAnimation = false;
    bool hasOffersAnimationPlayed = false;
};
Static<State> state;

// No panel at all counts as HOME.
Panel TypeOf(const Ref<UIPanelComponent>& panel) {
    return panel ? panel->panelType : Panel::HOME;
}

}  // namespace

Ref<UIPanelManager> UIPanelManager::Instance() {
    return state->instance;
}

void UIPanelManager::Request(Panel type, bool show) {
    // With no manager, the request is dropped.
    if (state->instance) state->instance->RoutePanel(type, show);
}

bool UIPanelManager::HasRewardCollection() {
    return state->hasRewardCollection;
}

void UIPanelManager::SetHasRewardCollection(bool value) {
    state->hasRewardCollection = value;
}

bool UIPanelManager::IsRewardFlowAnimation() {
    return state->isRewardFlowAnimation;
}

void UIPanelManager::SetIsRewardFlowAnimation(bool value) {
    state->isRewardFlowAnimation = value;
}

bool UIPanelManager::HasOffersAnimationPlayed() {
    return state->hasOffersAnimationPlayed;
}

void UIPanelManager::OnCreated() {
    state->instance = this;
    for (const Ref<IManager>& feature : Object().GetComponentsInChildren<IManager>()) feature->OnInitialized();

    m_PanelsList = Object().GetComponentsInChildren<UIPanelComponent>(true);
    m_PanelsList.insert(m_PanelsList.end(), m_PanelsListOutSideScreen.begin(), m_PanelsListOutSideScreen.end());
    // Panels from the outside list were appended first, so they are set up in this loop too.
    for (const Ref<UIPanelComponent>& panel : m_PanelsList) panel->OnInitlize();
    m_ControllerList = Object().GetComponentsInChildren<UIBaseController>(true);
    for (const Ref<UIBaseController>& controller : m_ControllerList) controller->OnInit();
    UIPanelComponent::OnSendComponent.Add(this, &UIPanelManager::OnRecievedComponent);

    UIPanelOfferSystem::Load();
    // The starting panel goes straight to the routine and skips the queue. If the scene does not
    // have it, the routine ends at once.
    StartRoutine(OpenInternal({GetPanelFromType(StartingPanel)}));
    if (EnableOfferQueue && !HasOffersAnimationPlayed()) CallAfter(OfferStartDelay, [this] { StartOfferQueue(); });
}

void UIPanelManager::OnDestroyed() {
    UIPanelComponent::OnSendComponent.Remove(this, &UIPanelManager::OnRecievedComponent);
}

void UIPanelManager::SetGameManagerListner() {
    for (const Ref<UIBaseController>& controller : m_ControllerList) {
        // Reaches the controllers collected in OnCreated, so the listener has to be given after
        // that.
        if (controller) controller->SetGameManagerListner(gameEventListener);
    }
}

Ref<UIPanelComponent> UIPanelManager::GetPanelFromType(Panel type) const {
    // The first panel of a type wins. Entries are tested because a listed panel can be destroyed
    // along with its scene.
    const auto found =
        std::ranges::find_if(m_PanelsList, [type](const auto& panel) { return panel && panel->panelType == type; });
    return found == m_PanelsList.end() ? nullptr : *found;
}

Panel UIPanelManager::CurrentPanel() const {
    return TypeOf(m_LastActivePanel);
}

Panel UIPanelManager::CurrentScreen() const {
    return TypeOf(m_LastActiveScreen);
}

void UIPanelManager::RoutePanel(Panel type, bool show, bool /*interactable*/) {
    const Ref<UIPanelComponent> panel = GetPanelFromType(type);
    if (!panel) return;
    if (show) {
        Enqueue(panel);
    } else {
        CloseInternal(panel);
    }
}

void UIPanelManager::TurnOffAll() {
    // Hiding an outside panel may open the next in the queue, which must not then be counted as closed.
    const Ref<UIPanelComponent> open = m_LastActivePanel;
    // Goes over a copy, since hiding a panel calls listeners that could change the list.
    for (const Ref<UIPanelComponent>& panel : std::vector(m_PanelsList)) {
        if (panel) panel->Hide();
    }
    if (open) OnPanelDismissed(*open);
}

void UIPanelManager::OnPanelDismissed(const UIPanelComponent& panel) {
    // Acts only if this very panel is still the open one and has been switched off. If hiding A
    // has already opened B, the last active panel is B, and the dismissal of A changes nothing.
    if (!isPanelOpened || m_LastActivePanel.Get() != &panel || panel.IsOn()) return;
    GameControllerEvents::OnScreenOpen.Dispatch(false);
    ReleaseOpenPanel();
}

void UIPanelManager::Enqueue(Ref<UIPanelComponent> panel) {
    // A panel that is already queued keeps its place and is not added twice.
    if (std::ranges::count(panelQueue, panel, &QueuedPanel::panel) == 0) panelQueue.push_back({panel});
    TryOpenNext();
}

void UIPanelManager::TryOpenNext() {
    // Drops panels that were destroyed while they queued, so the front one is a live panel.
    std::erase_if(panelQueue, [](const QueuedPanel& queued) { return !queued.panel; });
    // A panel that waits for the flights is as good as open: two of them would open together once they land.
    if (isPanelOpened || waitingPanel || panelQueue.empty()) return;
    // Copied before the erase, which would leave a reference to the front dangling.
    const QueuedPanel next = panelQueue.front();
    panelQueue.erase(panelQueue.begin());
    StartRoutine(OpenInternal(next));
}

Routine UIPanelManager::OpenInternal(QueuedPanel next) {
    if (!next.panel) co_return;
    if (IsWaitRewardFlow && IsRewardFlowAnimation()) {
        // Marks the panel as waiting and also serves as the way to cancel it. CloseInternal clears
        // the mark, the loop ends on the next frame, and the routine leaves without opening
        // anything.
        waitingPanel = next.panel;
        while (IsRewardFlowAnimation() && waitingPanel == next.panel) co_await NextFrame();
        if (waitingPanel != next.panel) co_return;  // hidden while it waited
        waitingPanel = nullptr;
    }

    GameControllerEvents::OnScreenOpen.Dispatch(true);
    next.panel->Show();
    isPanelOpened = true;
    m_LastActivePanel = next.panel;
    m_LastActiveScreen = next.panel;
    // Only panels picked by the offer queue count as offers; the same panel opened by a request
    // does not.
    if (next.isOffer) UIPanelOfferSystem::MarkOpened();
}

void UIPanelManager::CloseInternal(Ref<UIPanelComponent> panel) {
    GameControllerEvents::OnScreenOpen.Dispatch(false);
    panel->Hide();
    // A panel can be closed in three states. One that waits for the reward animation never took
    // the open place, so clearing its mark is enough for the next to go ahead. The open one gives
    // up its place, and a queued one is taken out so that it does not appear later.
    if (panel == waitingPanel) {
        waitingPanel = nullptr;
        return TryOpenNext();
    }
    if (panel == m_LastActivePanel) return ReleaseOpenPanel();

    const auto queued = std::ranges::find(panelQueue, panel, &QueuedPanel::panel);
    if (queued != panelQueue.end()) panelQueue.erase(queued);
}

void UIPanelManager::ReleaseOpenPanel() {
    isPanelOpened = false;
    // While a reward is to be collected, the place is free but the queue stays put until something
    // else calls TryOpenNext.
    if (!HasRewardCollection()) TryOpenNext();
}

void UIPanelManager::OnRecievedComponent(UIPanelComponent& panel) {
    // Once listed, the panel can be found by its type like those in the manager's own tree.
    if (std::ranges::count(m_PanelsList, Ref(panel)) == 0) m_PanelsList.push_back(panel);
    // A panel announces itself at every scene load, but one closing must open only one waiting panel.
    panel.OnPanelClosed.Remove(this, &UIPanelManager::HandlePanelClosed);
    panel.OnPanelClosed.Add(this, &UIPanelManager::HandlePanelClosed);
}

// Frees the place for panels that announced themselves, since they can be hidden without passing
// through CloseInternal.
void UIPanelManager::HandlePanelClosed(UIPanelComponent& /*panel*/) {
    isPanelOpened = false;
    TryOpenNext();
}

void UIPanelManager::StartOfferQueue() {
    // The first flag stops a second start on this manager, while the shared one below covers
    // managers created later.
    if (std::exchange(_offerQueueStarted, true)) return;
    _sessionOpenCount = 0;
    state->hasOffersAnimationPlayed = true;
    BuildOfferQueue();
    TryOpenNext();
}

void UIPanelManager::BuildOfferQueue() {
    struct Candidate {
        float key;
        Ref<UIPanelComponent> panel;
    };
    // Giving each candidate a random key and sorting by it shuffles them. With keys 0.7, 0.2 and
    // 0.5 for A, B and C, and a limit of 2, B and then C are queued.
    std::vector<Candidate> candidates;
    for (const Ref<UIBaseController>& controller : m_ControllerList) {
        // Panels that may not be offered now are left out before the limit applies, so they do not
        // use up any of it.
        if (!controller || !controller->CanShow()) continue;
        if (const auto panel = controller->GetComponent<UIPanelComponent>()) {
            candidates.push_back({Random::Value(), panel});
        }
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::key);
    // The limit may exceed the number of candidates, and a limit of zero or less queues nothing.
    const int count = std::min(MaxPanelsPerSession, static_cast<int>(candidates.size()));
    // The flag marks the entry as an offer, which OpenInternal reports to the offer system once
    // the panel is shown.
    for (int i = 0; i < count; ++i) panelQueue.push_back({candidates[i].panel, true});
}

}  // namespace Varnholt::Framework
