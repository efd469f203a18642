// Smooth pseudo-random noise.
#pragma once

namespace engine {

// Gradient noise from 0 to 1, with about one swing to a unit; 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace engine
