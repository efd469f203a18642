/*
 * Creates and destroys the node pool of one level type; Init destroys an earlier pool first, so
 * repeated calls leave one.
 */
#include "game/level/map_level_data.h"

#include "presentation/pool/pool.h"
#include "presentation/pool/pool_manager.h"

namespace Varnholt {

void MapLevelData::Init() {
    Destroy();
    pool = std::make_shared<Core::Pool>(nodeTemplate, "map_" + std::string(EnumName(levelType)));
}

void MapLevelData::Destroy() {
    // The manager needs the pointer, so this precedes the reset.
    if (pool) PoolManager::DestroyPool(pool.get());
    pool.reset();
}

}  // namespace Varnholt
