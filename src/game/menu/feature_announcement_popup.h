// Presents the power-ups that the next level unlocks, a page to each, and then leads on to the win screen.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/serial/describe.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

struct FeatureAnnouncementPopupData {
    bool showAnnouncementPopup = false;
    Sprite previewSprite;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(FeatureAnnouncementPopupData, (), (showAnnouncementPopup, previewSprite, description))

class FeatureAnnouncementPopup final : public UIPage, public IPopupWindow, public IPausePopup {
public:
    Ref<SceneObject> safeAreaTransform;
    Ref<Label> titleText;
    Ref<SceneObject> shinesHolderTransform;
    Ref<Image> previewImage;
    Ref<Label> descriptionText;
    Ref<Label> actionText;
    Ref<Button> closeButton1;
    Ref<Button> closeButton2;

    // Announcements wait, across scenes, until the popup is shown.
    static void RegisterFeature(const FeatureAnnouncementPopupData& data);
    static bool HasAnnouncement();
    static void ShowAnnouncementIfExists();

    bool IsOpened() const override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void PreparePage(int index);
    // Turns to the next page, or leaves after the last.
    void ClosePanel();

private:
    void SetClosable(bool isClosable);

    std::vector<FeatureAnnouncementPopupData> activeFeatures;
    int pageIndex = 0;
};

}  // namespace Varnholt
