// The game's three namespaces. Code in any of them sees the other two and the engine without a prefix.
#pragma once

namespace engine {}

namespace Varnholt {  // the game
using namespace engine;

namespace Framework {  // the game-level framework
namespace Core {}      // the core framework
using namespace Core;
}  // namespace Framework

using namespace Framework;
}  // namespace Varnholt
