// The host of a scene's panels. One panel is open at a time and the others wait in a queue; once in a run, a few
// offers join that queue by themselves.
#pragma once

#include <vector>

#include "shell/panels/base_game_controller.h"
#include "shell/panels/panel.h"

namespace Varnholt::Framework {

class UIBaseController;
class UIPanelComponent;

class UIPanelManager final : public BaseGameController {
public:
    Panel StartingPanel = Panel::HOME;  // opened at once, if the scene has it
    bool EnableOfferQueue = true;
    int MaxPanelsPerSession = 2;
    float OfferStartDelay = 3;      // seconds
    bool IsWaitRewardFlow = false;  // panels open only once rewards have stopped flying
    std::vector<Ref<UIPanelComponent>> m_PanelsListOutSideScreen;
    Ref<UIPanelComponent> m_LastActivePanel;  // kept after it closes

    // Empty in a scene without one.
    static Ref<UIPanelManager> Instance();
    // Shows or hides a panel of the scene's manager; without one it does nothing.
    static void Request(Panel type, bool show);

    // These three outlive the scene. While a claim is collected, closing a panel does not open the next.
    static bool HasRewardCollection();
    static void SetHasRewardCollection(bool value);
    static bool IsRewardFlowAnimation();
    static void SetIsRewardFlowAnimation(bool value);
    static bool HasOffersAnimationPlayed();

    // Showing queues the panel, even the open one. A key that the scene lacks does nothing. The last flag is unused.
    void RoutePanel(Panel type, bool show, bool interactable = false);
    void ShowPanel(Panel type, bool show, bool /*isEnableInteractable*/ = true) { RoutePanel(type, show); }
    void Show(Panel type, bool isPopUp, bool /*isEnableInteractable*/ = true) { RoutePanel(type, isPopUp); }
    void TurnOffAll();
    // For whoever has hidden a panel directly and will not show it again.
    void OnPanelDismissed(const UIPanelComponent& panel);

    void StartOfferQueue();

    bool IsPanelOpened() const { return isPanelOpened; }
    const std::vector<Ref<UIPanelComponent>>& PanelList() const { return m_PanelsList; }
    Ref<UIPanelComponent> GetPanelFromType(Panel type) const;
    // Of the panel opened last; HOME before the first.
    Panel CurrentPanel() const;
    Panel CurrentScreen() const;

private:
    struct QueuedPanel {
        Ref<UIPanelComponent> panel;
        bool isOffer = false;  // picked by the offer queue, so its opening counts towards the pacing
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void SetGameManagerListner() override;

    void Enqueue(Ref<UIPanelComponent> panel);
    void TryOpenNext();
    Routine OpenInternal(QueuedPanel next);
    void CloseInternal(Ref<UIPanelComponent> panel);
    void ReleaseOpenPanel();
    void BuildOfferQueue();
    void OnRecievedComponent(UIPanelComponent& panel);
    void HandlePanelClosed(UIPanelComponent& panel);

    bool isPanelOpened = false;
    Ref<UIPanelComponent> waitingPanel;  // taken from the queue, and held back until the rewards have landed
    std::vector<QueuedPanel> panelQueue;
    std::vector<Ref<UIPanelComponent>> m_PanelsList;
    Ref<UIPanelComponent> m_LastActiveScreen;
    std::vector<Ref<UIBaseController>> m_ControllerList;
    bool _offerQueueStarted = false;
    int _sessionOpenCount = 0;
};

}  // namespace Varnholt::Framework
