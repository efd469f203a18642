// Cameras, renderers and the painter, checked in the pixels that the real back end draws.
#include <gmock/gmock.h>

#include <array>

#include "engine/app/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/mask.h"
#include "support/test_app.h"

namespace engine {
namespace {

using platform::Pixel;

// Pixels are compared whole, alpha included, so a spot that nothing painted must read back as
// opaque black to equal kBlack.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Red above, blue below.
Sprite Flag(const std::string& attributes = "") {
    // The second rectangle covers the top 20 of 100 rows. Stretched over the 200 pixel screen, the
    // seam between red and blue lies 40 pixels below the top, at y = 160.
    return Sprite::FromSvg("flag", "<svg viewBox='0 0 100 100' " + attributes + R"(>
        <rect width="100" height="100" fill="#00f"/><rect width="100" height="20" fill="#f00"/></svg>)");
}

// A layer that shows itself as soon as it is built. The function runs again whenever the layer is
// painted, so what it captures by reference must outlive the sketch.
struct Sketch : ScreenLayer {
    Sketch(std::function<void(Painter&)> paint, int order = 0) : paint(std::move(paint)), order(order) { ShowLayer(); }
    int LayerOrder() const override { return order; }
    void PaintLayer(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
    int order;
};

// The screen is 200 pixels square, and a world unit is 20 of them.
class RenderTest : public testing::Test {
protected:
    RenderTest() { camera->Object().SetPosition({0, 0, -10}); }

    template <class T, class... Args>
    static Ref<T> Make(Args... args) {
        return SceneObject::Create("Thing").AddComponent<T>(args...);
    }
    void Shoot() { shot = app.Screenshot(); }
    // The sketch lives only until this call returns, so the picture has to be taken inside it.
    void Shoot(std::function<void(Painter&)> paint) {
        const Sketch sketch(std::move(paint));
        Shoot();
    }
    // The picture's rows run from the top down, while the tests count y upwards as the painter and
    // the world do: At(100, 160) reads row 200 - 1 - 160 = 39.
    Pixel At(int x, int y) const { return shot.At(x, shot.height - 1 - y); }
    int Count(Pixel wanted) const { return std::count(shot.pixels.begin(), shot.pixels.end(), wanted); }
    // Adds up the red channel as fractions, so a smoothed edge pixel with red at 128 counts as
    // about half a pixel and the sum can be held against an exact area. White counts as much as
    // red.
    float RedArea() const {
        float area = 0;
        for (const Pixel pixel : shot.pixels) area += pixel.r / 255.f;
        return area;
    }

    // Members are built in this order, so app already exists when the camera's initialiser creates
    // its scene object.
    test::TestApp app{{.size = {200, 200}}};
    Ref<Camera> camera = Make<Camera>();
    platform::Picture shot;
};

TEST_F(RenderTest, CameraConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    // From the centre at (100, 100), the point lies 1 * 20 pixels right and 2 * 20 down. The third
    // number is its depth, from z = -10 to 0.
    EXPECT_LT(Distance(camera->WorldToScreenPoint({1, -2, 0}), {120, 60, 10}), 1e-3f);
    // The view spans 10 units, from -5 to 5, which makes this point the lower right corner.
    EXPECT_LT(Distance(camera->WorldToViewportPoint({5, -5, 0}), {1, 0, 10}), 1e-3f);

    const Vec3 point{2, 1, 1};
    const auto ball = Make<MeshRenderer>();
    ball->Object().SetPosition(point);
    ball->OwnMaterial()->SetMainColor(Color::Red);
    camera->Object().SetPosition({-4, 3, -8});
    camera->LookAt({0, 0, 0});
    EXPECT_LT(Distance(Vec2(camera->WorldToScreenPoint({0, 0, 0})), {100, 100}), 1e-2f);
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        const Vec3 screen = camera->WorldToScreenPoint(point);
        // The way back needs the depth that the screen point carries, since every point along that
        // pixel's line of sight shares its x and y.
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
        for (const auto& mesh : {Mesh::Sphere(), Mesh::Cube()}) {
            ball->SetSharedMesh(mesh);
            Shoot();
            EXPECT_GT(At(screen.x, screen.y).r, 200);
            // The object is about 2 units away from the line of sight through the centre, so black
            // here shows that it was drawn in its place and did not simply fill the screen.
            EXPECT_EQ(At(100, 100), kBlack);
        }
    }
}

TEST_F(RenderTest, OrderIsBySortingOrderThenDistanceWithScreenLayersOnTop) {
    const auto square = [](Color color, float z) {
        const auto renderer = Make<SpriteRenderer>();
        renderer->SetSprite(Sprite(Texture(100, 100, Color::White)));
        renderer->SetColor(color);
        renderer->Object().SetPosition({0, 0, z});
        return renderer;
    };
    const auto centre = [&] {
        Shoot();
        return At(100, 100);
    };
    // Its sorting order is the highest of the three, so if it were drawn at all, green would win
    // the first check.
    square(Color::Green, -11)->SetSortingOrder(9);  // behind the camera
    square(Color::Red, 0);
    const auto far = square(Color::Blue, 1);
    // With equal sorting orders the nearer square covers the other: red is 10 units from the
    // camera, blue 11.
    EXPECT_EQ(centre(), kRed);
    far->SetSortingOrder(1);
    EXPECT_EQ(centre(), kBlue);
    far->Object().DestroyNow();
    EXPECT_EQ(centre(), kRed);

    // The layer with the higher order is created first, so white can only come out on top by
    // LayerOrder(), not by order of creation. Both orders are negative and still lie above the
    // scene's red square.
    const Sketch upper([](Painter& p) { p.DrawRect({{0, 0}, {200, 200}}, Color::White); }, -1);
    const Sketch lower([](Painter& p) { p.DrawRect({{0, 0}, {200, 200}}, Color::Blue); }, -2);
    EXPECT_EQ(centre(), kWhite);
}

TEST_F(RenderTest, BoxesCoverTheirExactArea) {
    // The radius is limited to half the side, which turns the box into a disc of radius 50. The
    // fractional position makes its edge cut through pixels, and the area must still come out
    // right.
    Shoot([](Painter& p) { p.DrawBox({{20.3f, 20.6f}, {100, 100}}, {.radius = 999}); });
    EXPECT_NEAR(RedArea(), kPi * 50 * 50, 5);
    // The disc's edge is about 314 pixels long, so a smoothed one leaves at least 250 pixels that
    // are neither black nor white.
    EXPECT_GT(200 * 200 - Count(kBlack) - Count(kWhite), 250) << "the edge is smoothed";

    // The stroke lies inside the box: a ring from radius 50 in to 40, about 2827 pixels.
    Shoot([](Painter& p) { p.DrawBox({{20, 20}, {100, 100}}, {.radius = 999, .stroke = 10}); });
    EXPECT_NEAR(RedArea(), kPi * (50 * 50 - 40 * 40), 5);

    Shoot([](Painter& p) { p.DrawBox({{10, 10}, {100, 100}}, {.color = Color::Red, .bottomColor = Color::Blue}); });
    EXPECT_GT(At(50, 108).r, 245);
    EXPECT_GT(At(50, 11).b, 245);
}

TEST_F(RenderTest, ATranslucentLineHasRoundEndsAndJoinsAndIsBlendedOnce) {
    const auto line = Make<LineRenderer>();
    line->SetWidth(1);
    line->SetColor(Color::White.WithAlpha(0.5f));
    // The repeated point gives a segment without length or direction, which must add neither area
    // nor a second layer of paint.
    line->SetPositions(std::array<Vec3, 5>{{{-3, -3, 0}, {0, -3, 0}, {0, -3, 0}, {0, 3, 0}, {3, 3, 0}}});
    Shoot();
    // Half transparent white over black gives about 128. Where two pieces of the stroke were
    // blended over each other it would be about 191.
    for (const Pixel pixel : shot.pixels) ASSERT_LE(pixel.r, 129);
    // At a right-angled turn the two pieces share a 10 by 10 square on the inside, and a quarter
    // disc of radius 10 fills the outside. Each corner thus has 100 - 78.5 = 21.5 pixels less than
    // the plain sum of the pieces.
    const float lostAtACorner = 10 * 10 * (1 - kPi / 4);
    EXPECT_NEAR(RedArea() * 2, 240 * 20 + kPi * 10 * 10 - 2 * lostAtACorner, 40);
    // The corner's centre is at (100, 40) and the line's end at (40, 40). Both pixels checked are
    // about 12 away from theirs, beyond the radius of 10, where a square corner or end would show.
    EXPECT_EQ(At(108, 31), kBlack);
    EXPECT_EQ(At(31, 31), kBlack);

    // The stroke is cached, so each thing that it depends on must renew it.
    line->SetColor(Color::Red);
    Shoot();
    EXPECT_EQ(At(100, 100), kRed);
    camera->Object().SetPosition({1, 0, -10});
    Shoot();
    EXPECT_EQ(At(80, 100), kRed);
    // The last piece now runs left, from x = 80 to x = 20, where nothing was drawn before.
    line->SetPosition(4, {-3, 3, 0});
    Shoot();
    EXPECT_EQ(At(30, 160), kRed);
}

TEST_F(RenderTest, SpritesStandUprightAndSlicedBordersKeepTheirSize) {
    const Sprite flag = Flag("data-border='30'");
    Shoot([&](Painter& p) { p.DrawSprite(flag, {{0, 0}, {200, 200}}, Color::White); });
    EXPECT_EQ(At(100, 161), kRed);
    EXPECT_EQ(At(100, 158), kBlue);

    Shoot([&](Painter& p) { p.DrawSliced(flag, {{10, 10}, {180, 180}}, Color::White); });
    // The 30 rows of the top border keep their size, so the 20 red ones reach from 190 down to
    // 170. Plain stretching would take the red down to 154 and fail the next line.
    EXPECT_EQ(At(100, 171), kRed);
    EXPECT_EQ(At(100, 168), kBlue);
    EXPECT_EQ(At(100, 191), kBlack);
}

TEST_F(RenderTest, TexturesSurviveAPngAndShowTheirChanges) {
    Shoot([](Painter& p) { p.DrawRect({{0, 0}, {200, 50}}, Color::Red); });
    const std::string path = Device().files->PathOf("shot.png");
    ASSERT_TRUE(platform::WritePng(shot, path));
    auto texture = Texture::Decode(*platform::ReadFile(path));
    ASSERT_TRUE(texture);
    // The red band was at the foot of the screen, so finding it at a low y also shows that the
    // picture was not turned upside down on its way through the file.
    EXPECT_EQ(texture->GetPixel(3, 3), Color::Red);
    EXPECT_FALSE(Texture::Decode("no picture"));

    // The sprite is made once, before the pixels change, so the second picture shows whether an
    // existing sprite follows its texture.
    const auto paint = [sprite = Sprite(*texture)](Painter& p) {
        p.DrawSprite(sprite, {{0, 0}, {40, 40}}, Color::White);
    };
    Shoot(paint);
    EXPECT_EQ(At(20, 5), kRed);
    for (int i = 0; i < 200 * 50; ++i) texture->SetPixel(i % 200, i / 200, Color::Blue);
    texture->Apply();
    Shoot(paint);
    EXPECT_EQ(At(20, 5), kBlue);
}

TEST_F(RenderTest, MissingArtIsReportedAndNamesCannotLeaveTheArtFolder) {
    EXPECT_FALSE(Sprite("no_such_art"));
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("art/no_such_art.svg")));

    Device().files->Write("outside.svg", "<svg viewBox='0 0 1 1'/>");
    Device().files->Write("art/inside.svg", "<svg viewBox='0 0 4 2'/>");
    Assets::Redirect("art", Device().files->PathOf("art"));
    EXPECT_EQ(Sprite("inside").Size(), Vec2(4, 2));
    // The file outside.svg does exist one folder up, so it is the name that is refused, not a
    // missing file.
    EXPECT_FALSE(Sprite::Exists("../outside"));
}

TEST_F(RenderTest, MorePicturesThanTheAtlasHoldsAreStillAllDrawn) {
    std::vector<Sprite> flags;
    for (int i = 0; i < 10; ++i) flags.push_back(Flag());
    Shoot([&](Painter& p) {
        for (int i = 0; i < 10; ++i) p.DrawSprite(flags[i], {{i * 20, 0}, {300, 300}}, Color::White);
    });
    // Only the part of a flag from 240 up is red, which is above the screen, so at y = 100 it is
    // blue.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(At(i * 20 + 10, 100), kBlue) << i;
}

TEST_F(RenderTest, MasksNestInvertAndLeaveNothingBehind) {
    const Rect everything{{0, 0}, {200, 200}};
    Shoot([&](Painter& p) {
        p.BeginMask(false);
        p.DrawBox(everything, {.radius = 100});
        p.EndMask();
        // The second mask applies within the first, so the red fill reaches only the left half of
        // the disc.
        p.BeginMask(false);
        p.DrawRect({{0, 0}, {100, 200}}, Color::White);
        p.EndMask();
        p.DrawRect(everything, Color::Red);
        p.PopMask();
        // Only the disc is left by now. Inverted, it lets through the corners around it, and the
        // clip keeps the upper two of those.
        p.SetMaskInverted(true);
        p.PushClip({{0, 100}, {200, 100}});
        p.DrawRect(everything, Color::Blue);
        p.PopClip();
        p.PopMask();
        p.DrawRect({{90, 90}, {20, 20}}, Color::White);
    });
    EXPECT_EQ(At(50, 120), kRed);
    EXPECT_EQ(At(150, 120), kBlack);
    EXPECT_EQ(At(5, 195), kBlue);
    EXPECT_EQ(At(5, 5), kBlack);
    // 20 by 20 pixels: the last square is not cut by any leftover mask or clip, and the white of
    // the mask shapes does not show.
    EXPECT_EQ(Count(kWhite), 400);
}

TEST_F(RenderTest, TextIsCentredOutlinedAndFollowsChangedVertices) {
    const auto text = Make<TextMesh>();
    text->SetText("I<color=#00f>I</color>");
    text->SetFontSize(60);
    Shoot();
    const int face = Count(kWhite);
    EXPECT_GT(face, 800);
    EXPECT_NEAR(Count(kBlue), face, face / 10);
    // These heights lie 38 pixels either side of the middle and the next pair 44, so the letter is
    // centred and between 76 and 88 pixels tall.
    for (const int y : {62, 138}) EXPECT_EQ(At(84, y), kWhite);
    for (const int y : {56, 144}) EXPECT_EQ(At(84, y), kBlack);

    text->SetOutlineColor(Color::Red);
    text->SetOutlineWidth(0.5f);
    text->SetMaxVisibleCharacters(1);
    Shoot();
    EXPECT_EQ(At(84, 146), kRed);
    // The outline grows outwards and takes nothing from the face. Hiding the second letter does
    // not shift the first either, which is still at x = 84.
    EXPECT_EQ(Count(kWhite), face);
    EXPECT_EQ(Count(kBlue), 0);

    // Halving the positions halves width and height, which leaves a quarter of the area.
    for (Vec2& vertex : text->Info().vertices) vertex *= 0.5f;
    Shoot();
    EXPECT_NEAR(Count(kWhite), face / 4, face / 16);
}

TEST_F(RenderTest, OnlyChangedFramesReachTheGpuAndPicturesAreSentOnce) {
    struct CountingGpu : platform::Gpu {
        void Draw(const platform::DrawList& list) override { uploads.push_back(list.uploads.size()); }
        platform::Picture ReadPixels() override { return {}; }
        std::vector<std::size_t> uploads;
    };
    const auto text = Make<TextMesh>();
    text->SetText("ABBA");
    EXPECT_EQ(Graphics::BuildDrawList().calls.size(), 1u);
    // The pictures went out with the list before, so the same scene needs none now.
    EXPECT_TRUE(Graphics::BuildDrawList().uploads.empty());

    // A new GPU holds no pictures yet, so its first frame must carry them again.
    Device().gpu = std::make_unique<CountingGpu>();
    app.Step(3);
    text->SetColor(Color::Red);
    app.Step(3);
    app.Window().Post({.type = platform::WindowEvent::Type::Exposed});
    app.Step(3);
    // Nine steps give three draws: the first frame, the change of colour, and the exposed window,
    // which needs painting although nothing in the scene changed.
    EXPECT_THAT(static_cast<CountingGpu&>(*Device().gpu).uploads, testing::ElementsAre(2, 0, 0));
}

TEST_F(RenderTest, AFrameNamesOnlyWhereItChangedAndSkipsChangesOffScreen) {
    struct RepaintGpu : platform::Gpu {
        void Draw(const platform::DrawList& list) override { repaints.push_back(list.repaint); }
        platform::Picture ReadPixels() override { return {}; }
        std::vector<std::vector<platform::PixelRect>> repaints;
    };
    Vec2 moving{20, 20};
    float shade = 0.2f;
    float maskWidth = 40;
    // Everything is captured by reference, so setting a variable between two steps changes what
    // the next frame paints.
    const Sketch sketch([&](Painter& painter) {
        painter.DrawRect({{150, 150}, {30, 30}}, Color::Blue);
        painter.DrawRect({moving, {10, 10}}, Color::Red);
        // A fill of the whole screen, seen only through a small mask: only there can its change show.
        painter.BeginMask(false);
        painter.DrawRect({{100, 20}, {maskWidth, 40}}, Color::White);
        painter.EndMask();
        painter.DrawRect({{0, 0}, {200, 200}}, Color(0, shade, 0, 1));
        painter.PopMask();
    });
    auto gpu = std::make_unique<RepaintGpu>();
    // Moving the pointer into the device leaves the object where it is, so this reference stays
    // good while the device keeps that GPU.
    const RepaintGpu& seen = *gpu;
    Device().gpu = std::move(gpu);
    app.Step();
    moving = {30, 20};  // the square and the masked fill change
    shade = 0.3f;
    app.Step();
    moving = {-100, 20};  // the square leaves the screen
    app.Step();
    maskWidth = 50;
    app.Step();
    moving = {-90, 20};  // a change off screen reaches no GPU
    app.Step();
    using R = platform::PixelRect;
    // Each part joins the old place and the new, with a pixel added all round. The square goes
    // from x = 20..30 to 30..40, which gives 20 by 10 from (20, 20) and so {19, 19, 22, 12}. Four
    // entries for five steps show that the last one was not drawn.
    EXPECT_THAT(seen.repaints, testing::ElementsAre(testing::IsEmpty(),  // the first frame is painted whole
                                                    testing::ElementsAre(R{19, 19, 22, 12}, R{99, 19, 42, 42}),
                                                    testing::ElementsAre(R{29, 19, 12, 12}),
                                                    testing::ElementsAre(R{99, 19, 52, 42})));
}

TEST_F(RenderTest, ParticlesBurstFlyAndSwitchTheirObjectOff) {
    const auto sparks = Make<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                              .stopAction = ParticleStopAction::Disable,
                                                              .bursts = {{0, 7}},
                                                              .direction = {90},
                                                              .speed = {6},
                                                              .size = {1},
                                                              .colors = {Color::Red}});
    sparks->Stop();
    app.Wait(0.5);
    EXPECT_FALSE(sparks->IsAlive());
    ASSERT_TRUE(sparks->Object().ActiveSelf()) << "a system that never played keeps its object";

    // The second call must not start the burst again, or 14 particles would be counted below.
    sparks->Play();
    sparks->Play();
    app.Wait(0.5);
    EXPECT_EQ(sparks->ParticleCount(), 7);
    Shoot();
    // Half a second upwards at 6 units a second is 3 units, or 60 pixels above the centre.
    EXPECT_EQ(At(100, 160), kRed);
    app.Wait(0.6);
    EXPECT_FALSE(sparks->Object().ActiveSelf());
}

// Canvas particles are painted apart from the tree, and still keep to the frame that holds them.
TEST_F(RenderTest, CanvasParticlesStayInsideTheMaskAboveThem) {
    SceneObject& frame = SceneObject::Create("Frame");
    frame.SetSize({200, 100});
    // The frame covers the lower half of the screen, up to y = 100, and the spark starts at its
    // middle, y = 50.
    frame.SetPosition({100, 50, 0});
    frame.AddComponent<RectMask>();
    const auto sparks = frame.AddChild("Sparks").AddComponent<ParticleSystem>(ParticleSettings{
        .bursts = {{0, 1}}, .direction = {90}, .speed = {100}, .size = {20}, .colors = {Color::Red}, .onCanvas = true});
    sparks->Play();
    app.Wait(0.2);
    Shoot();
    EXPECT_GT(RedArea(), 300) << "inside the frame it shows whole";
    // After 0.8 seconds the spark is near y = 130, outside the frame but well on the screen, so
    // only the mask can hide it.
    app.Wait(0.6);
    Shoot();
    EXPECT_EQ(RedArea(), 0) << "past the frame's edge it is cut away";
}

TEST_F(RenderTest, ALoopingChildKeepsItsParentAliveUntilItIsStopped) {
    const auto parent = Make<ParticleSystem>();
    const auto child = parent->Object().AddChild("Smoke").AddComponent<ParticleSystem>(
        ParticleSettings{.loop = true, .rate = 20, .lifetime = {0.5f}});
    app.Wait(3);
    // 20 particles a second that live half a second each make 10 at a time.
    EXPECT_NEAR(child->ParticleCount(), 10, 1);
    parent->Stop();
    // Stopping the parent ends the child's supply too, but the particles already out live on for
    // up to half a second and keep both systems alive.
    EXPECT_TRUE(parent->IsAlive());
    app.Wait(0.6);
    EXPECT_FALSE(parent->IsAlive());
}

}  // namespace
}  // namespace engine
