// Tells other features the player's level number, from 1, without their knowing how the game stores it.
#pragma once

#include "core/generic_singleton_class.h"

namespace Varnholt {

class GetCurrentLevelAbstract : public GenericSingletonClass<GetCurrentLevelAbstract> {
public:
    int Level = 0;

    int GetLevel() {
        SetCurrenTLevel();
        return Level;
    }
    virtual void SetCurrenTLevel() = 0;
};

class GetMirefellLevel final : public GetCurrentLevelAbstract {
public:
    void SetCurrenTLevel() override;
};

}  // namespace Varnholt
