// The growth of the boards, the waves of difficulty, the lessons and the variations.
#include "curriculum.h"

#include <cmath>

#include "silhouettes.h"

namespace level_maker {
namespace {

constexpr int LevelCount = 300;
constexpr int FirstHardLevel = 10;
constexpr int FirstSilhouetteLevel = 8;
constexpr int SilhouettePeriod = 4;
constexpr int FirstDiagonalLevel = 31;
constexpr int DiagonalPeriod = 6;  // shares no factor with the wave, so diagonals meet every difficulty
constexpr int FirstCrossingLevel = 55;
constexpr int FirstRandomizerLevel = 101;
constexpr int MaxSilhouetteWidth = 15;
constexpr int MaxHeight = 21;

struct Milestone {
    int level;
    double width;
    double height;
    double meanLength;
};

// The size of a hard board. It grows fast at first, while a bigger board is news in itself.
constexpr Milestone Growth[] = {{4, 5, 6, 3.4},     {10, 7, 9, 4.2},    {25, 9, 11, 4.8},      {50, 10, 13, 5.2},
                                {100, 12, 16, 5.8}, {200, 14, 19, 6.2}, {300, 14.4, 20.4, 6.2}};

struct Beat {
    double scale;  // of a hard board's sides
    double depthPerArrow;
    double cunning;
};

// By level number modulo five: the hard level, the breather after it, and the climb to the next.
constexpr Beat Wave[] = {{1, 0.48, 2}, {0.8, 0.34, 0}, {0.86, 0.38, 0.3}, {0.9, 0.4, 0.6}, {0.94, 0.42, 1}};

// From curly to sweeping, so that boards in a row differ in character.
constexpr double Straightness[] = {3, 1.4, 6, 2.2, 10, 1.8, 4};

struct Lesson {
    int number;
    GridCell size;
    std::vector<Body> bodies;
};

const Lesson Lessons[] = {
    // Every arrow is free: whatever the player taps, it works.
    {1,
     {4, 5},
     {{{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
      {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}},
      {{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}},
      {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}}},
    // One arrow lies across the way of two others: too few to lose the level on.
    {2,
     {4, 5},
     {{{3, 4}, {2, 4}, {1, 4}, {0, 4}},
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
      {{3, 0}, {3, 1}, {3, 2}, {3, 3}},
      {{1, 3}, {1, 2}, {1, 1}, {1, 0}},
      {{2, 3}, {2, 2}, {2, 1}, {2, 0}}}},
    // Bends: only the head's way counts, and the body follows it round.
    {3,
     {4, 5},
     {{{3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}},
      {{1, 3}, {1, 2}, {1, 1}, {0, 1}},
      {{2, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 2}}}},
};

// Every entry of the database is also played in its own place, so a variation is an ordinary later level that
// shares an earlier level's silhouette and number. The numbers the player sees run on unbroken.
struct Variation {
    int number;
    int of;
    const char* prefix;
    int coinCost;  // 0 for a free one
};

constexpr Variation Variations[] = {{36, 12, "Twisted", 0},  {56, 12, "Secret", 100}, {76, 32, "Twisted", 0},
                                    {96, 32, "Secret", 150}, {116, 64, "Twisted", 0}, {136, 64, "Secret", 200}};

Milestone GrowthAt(int number) {
    const Milestone* next = std::ranges::find_if(Growth + 1, std::end(Growth),
                                                 [&](const Milestone& stone) { return stone.level >= number; });
    const Milestone* last = next - 1;
    const double t = static_cast<double>(number - last->level) / (next->level - last->level);
    return {number, std::lerp(last->width, next->width, t), std::lerp(last->height, next->height, t),
            std::lerp(last->meanLength, next->meanLength, t)};
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

class Planner {
public:
    std::vector<LevelPlan> Run() {
        for (int number = 1; number <= LevelCount; ++number) plans.push_back(Plan(number));
        return plans;
    }

private:
    LevelPlan Plan(int number) {
        LevelPlan plan{.number = number};
        plan.level.levelNumber = number;
        plan.level.levelName = "Classic";
        plan.level.UseInRandomizer = number >= FirstRandomizerLevel;
        if (const Lesson* lesson = std::ranges::find(Lessons, number, &Lesson::number); lesson != std::end(Lessons)) {
            plan.board = CellGrid(lesson->size, Open);
            plan.lesson = lesson->bodies;
        } else {
            PlanWeave(plan);
        }
        plan.level.width = plan.board.Size().x;
        plan.level.height = plan.board.Size().y;
        return plan;
    }

    void PlanWeave(LevelPlan& plan) {
        const int number = plan.number;
        const bool inWaves = number >= FirstHardLevel;
        const Beat beat = inWaves ? Wave[number % std::size(Wave)] : Beat{0.92, 0.45, 0};
        const Milestone growth = GrowthAt(number);
        if (inWaves && number % std::size(Wave) == 0) plan.level.Type = Varnholt::LevelType::Hard;
        plan.board = CellGrid({Round(growth.width * beat.scale), Round(growth.height * beat.scale)}, Open);
        plan.depthPerArrow = beat.depthPerArrow;
        plan.style.meanLength = growth.meanLength;
        plan.style.straightness = Straightness[number % std::size(Straightness)];
        plan.style.cunning = beat.cunning;
        if (number >= FirstSilhouetteLevel && number % SilhouettePeriod == 0) PlanSilhouette(plan);
        if (number >= FirstDiagonalLevel && (number - FirstDiagonalLevel) % DiagonalPeriod == 0) PlanDiagonals(plan);
    }

    static void PlanDiagonals(LevelPlan& plan) {
        constexpr int LevelsPerExtraDiagonal = 24;
        constexpr int MaxDiagonals = 8;
        plan.style.diagonals = std::min(2 + (plan.number - FirstDiagonalLevel) / LevelsPerExtraDiagonal, MaxDiagonals);
        plan.style.crossings = plan.number >= FirstCrossingLevel && plan.number / DiagonalPeriod % 2 == 1;
    }

    // The odd width, for a pointed tip, at which the shape comes nearest to that many cells.
    static int WidthFor(const Silhouette& shape, int cells) {
        const auto miss = [&](int width) { return std::abs(Rasterise(shape, width).Count(Open) - cells); };
        int width = shape.minWidth;
        while (width < MaxSilhouetteWidth && Round((width + 2) * shape.aspect) <= MaxHeight &&
               miss(width + 2) < miss(width)) {
            width += 2;
        }
        return width;
    }

    // Of the shapes that can be drawn with about that many cells, the one that has waited longest.
    const Silhouette& ChooseShape(int cells) const {
        const auto rank = [&](const Silhouette& shape) {
            const double ratio = static_cast<double>(Rasterise(shape, WidthFor(shape, cells)).Count(Open)) / cells;
            const bool fits = ratio > 0.6 && ratio < 1.35;
            return std::pair(!fits, fits ? LastUse(shape) : std::abs(ratio - 1));
        };
        return *std::ranges::min_element(Silhouettes(), {}, rank);
    }

    int LastUse(const Silhouette& shape) const {
        return static_cast<int>(std::find(shapes.rbegin(), shapes.rend(), &shape).base() - shapes.begin());
    }

    void PlanSilhouette(LevelPlan& plan) {
        const int cells = plan.board.Count(Open);
        const Variation* variation = std::ranges::find(Variations, plan.number, &Variation::number);
        const bool varies = variation != std::end(Variations);
        const Silhouette& shape = varies ? *shapes[variation->of] : ChooseShape(cells);
        shapes[plan.number] = &shape;
        plan.board = Rasterise(shape, WidthFor(shape, cells));
        plan.level.levelName = shape.name;
        // A shape has fewer cells than the rectangle it stands in for; shorter arrows make up for that.
        plan.style.meanLength *= std::min(1.0, std::sqrt(static_cast<double>(plan.board.Count(Open)) / cells));
        if (!varies) return;
        plan.level.levelNumber = variation->of;
        plan.level.levelName = std::string(variation->prefix) + " " + plan.level.levelName;
        plan.level.isPaid = variation->coinCost > 0;
        if (plan.level.isPaid) plan.level.coinCost = variation->coinCost;
    }

    std::vector<LevelPlan> plans;
    std::array<const Silhouette*, LevelCount + 1> shapes{};  // by level number
};

}  // namespace

std::vector<LevelPlan> PlanLevels() {
    return Planner().Run();
}

}  // namespace level_maker
