// What a tutorial is. The game defines none of its own; one is added by deriving from BaseTutorial.
#pragma once

#include <string_view>

#include "core/save/save_object.h"
#include "engine/scene/component.h"

namespace Varnholt {

enum class TutorialID { None, FirstLevel, PUExtraTime, PUHammer, PUMagnet, PUHint };

class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual Varnholt::TutorialID TutorialID() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsInitialised() const = 0;

    virtual void Init() = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual void Unload() = 0;
};

// Registered with the TutorialController while it is enabled.
class BaseTutorial : public Component, public ITutorial {
public:
    Varnholt::TutorialID tutorialId = Varnholt::TutorialID::None;
    bool autoInitialise = false;  // when it starts

    Varnholt::TutorialID TutorialID() const override { return tutorialId; }
    bool IsInitialised() const override { return isInitialised; }
    virtual int Progress() const = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool isInitialised = false;
};

struct TutorialBaseSave : ISaveObject {
    bool isActive = false;
    bool isFinished = false;
    int progress = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialBaseSave, (), (isActive, isFinished, progress))

// The designers' switch for skipping every tutorial. It is always off in the game.
struct TutorialHelper {
    static constexpr std::string_view MenuName = "Actions/Skip Tutorial";
    static constexpr std::string_view SettingName = "IsTutorialSkipped";

    static constexpr bool IsTutorialSkipped() { return false; }
};

}  // namespace Varnholt
