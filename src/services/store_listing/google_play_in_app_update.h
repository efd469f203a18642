// Looks for a newer version at start, shows its download, and installs it at once or when the player agrees.
#pragma once

#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "platform/services/store_listing.h"
#include "varnholt.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace Varnholt::Framework {

class GooglePlayInAppUpdate : public Component {
public:
    enum class UpdateMode { Flexible, Immediate };
    BOOST_DESCRIBE_NESTED_ENUM(UpdateMode, Flexible, Immediate)

    UpdateMode updateMode = UpdateMode::Flexible;
    bool checkOnStart = true;
    bool autoInstallAfterDownload = true;

    // Each of these is optional.
    Ref<SceneObject> downloadProgressPanel;
    Ref<Slider> progressBar;
    Ref<Label> progressText;
    Ref<SceneObject> installPromptPanel;
    Ref<Button> installNowButton;
    Ref<Button> installLaterButton;

    bool UpdateReadyToInstall() const { return updateReadyToInstall; }

    // Takes up an update that an earlier run began.
    Routine CheckPendingUpdate();
    Routine CheckForUpdate();
    void CompleteFlexibleUpdate();

protected:
    virtual void OnDownloadProgress(float progress);  // in per cent
    virtual void OnDownloadComplete();

private:
    void OnStart() override;
    Routine StartUpdate(platform::UpdateInfo info, platform::UpdateOptions options);
    Routine MonitorDownloadProgress();
    void ShowDownload();
    void OnInstallNowClicked();
    void OnInstallLaterClicked();

    bool updateReadyToInstall = false;
};
BOOST_DESCRIBE_STRUCT(GooglePlayInAppUpdate, (), (updateMode, checkOnStart, autoInstallAfterDownload))

}  // namespace Varnholt::Framework
