#include "platform/render/gl/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/FarSea.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldResolution.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/window/WindowedApp.h"
#include "tests/support/TestEngine.h"

using engine::Engine;

namespace {

// A silent off-screen window of the given size with fog off and the scene look reset; none when
// no GL context can be had (the test then skips).
std::unique_ptr<engine::WindowedApp> OffscreenApp(Engine& engine, int width, int height,
                                                  std::string& error) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    options.mute = true;
    auto app = engine::WindowedApp::Create(engine, options, error);
    if (!app) return nullptr;
    engine::RenderSettings::Reset();
    engine::RenderSettings::fog = false;
    return app;
}

// A unit cube whose six faces have six colours, each quad clockwise seen from outside.
std::shared_ptr<engine::Mesh> ColouredCube(const glm::vec4 (&colors)[6],
                                           const glm::vec3 (&normals)[6]) {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec4> c;
    std::vector<int32_t> tris;
    for (int f = 0; f < 6; ++f) {
        const glm::vec3 normal = normals[f];
        const glm::vec3 up = std::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // Seen from outside, looking along -normal, `right` points to the viewer's right.
        const glm::vec3 right = glm::cross(up, -normal);
        const glm::vec3 centre = normal * 0.5f;
        const int base = int(v.size());
        for (glm::vec3 corner :
             {centre - right * 0.5f + up * 0.5f, centre + right * 0.5f + up * 0.5f,
              centre + right * 0.5f - up * 0.5f, centre - right * 0.5f - up * 0.5f}) {
            v.push_back(corner);
            n.push_back(normal);
            c.push_back(colors[f]);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + i);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetColors(c);
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(tris, 0);
    return mesh;
}

// The faces of the test cube (+x, -x, +y, -y, +z, -z) and their colours.
const glm::vec3 kCubeNormals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                   {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
const glm::vec4 kCubeColors[6] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                  {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};

// One frame drawn, and the colour of the pixel at the middle of the screen.
glm::ivec3 DrawAndReadCentre(engine::WindowedApp& app) {
    app.Frame(1 / 60.0f, false);
    int w = 0, h = 0;
    const auto px = app.ReadPixels(w, h);
    const uint8_t* p = &px[(size_t(h / 2) * w + w / 2) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
}

// An unlit cube of those colours at the origin and a camera to turn around it.
engine::Camera* AddCubeAndCamera(Engine& engine) {
    auto* cube = engine.scene().Create("cube");
    cube->AddComponent<engine::MeshFilter>()->sharedMesh = ColouredCube(kCubeColors, kCubeNormals);
    cube->AddComponent<engine::MeshRenderer>()->materials = {
        std::make_shared<engine::Material>("Unlit")};
    return engine.scene().Create("camera")->AddComponent<engine::Camera>();
}

TEST(Renderer, LoneCubeShowsEachOfItsSixFacesFromOutside) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 96, 64, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    const auto& normals = kCubeNormals;
    const auto& colors = kCubeColors;
    engine::Camera* camera = AddCubeAndCamera(engine);

    for (int f = 0; f < 6; ++f) {
        const glm::vec3 eye = normals[f] * 3.0f;
        camera->transform().localPosition = eye;
        const glm::vec3 up =
            std::abs(normals[f].y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        camera->transform().localRotation = engine::LookRotation(-eye, up);
        app->Frame(1 / 60.0f, false);
        int w = 0, h = 0;
        const auto px = app->ReadPixels(w, h);
        const uint8_t* centre = &px[(size_t(h / 2) * w + w / 2) * 4];
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(centre[k], colors[f][k] * 255, 2) << "face " << f << " channel " << k;
        // The cube does not fill the view: its corners show the sky behind it.
        const uint8_t* corner = &px[0];
        EXPECT_FALSE(corner[0] == centre[0] && corner[1] == centre[1] && corner[2] == centre[2]);
        EXPECT_EQ(app->renderer().stats().renderersDrawn, 1);
    }
    // Looking away, the cube is culled before it reaches the GPU.
    camera->transform().localPosition = glm::vec3(0, 0, -3);
    camera->transform().localRotation = engine::LookRotation(glm::vec3(0, 0, -1));
    app->Frame(1 / 60.0f, false);
    EXPECT_EQ(app->renderer().stats().renderersLoaded, 1);
    EXPECT_EQ(app->renderer().stats().renderersDrawn, 0);
}

// A render scale draws the world smaller and scales it up over the whole screen: the picture is
// the screen's size, the cube is where it was at full size, and the corners still show the sky.
TEST(Renderer, AScaledWorldIsDrawnSmallerAndCoversTheScreen) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 96, 64, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    engine::Camera* camera = AddCubeAndCamera(engine);
    camera->transform().localPosition = {0, 0, 3};
    camera->transform().localRotation = engine::LookRotation(glm::vec3(0, 0, -1));

    struct Frame {
        engine::WorldResolution::Size world;
        int w, h;
        std::vector<uint8_t> px;
    };
    auto draw = [&](float scale) {
        engine::WorldResolution::scale = scale;
        app->Frame(1 / 60.0f, false);
        Frame f{engine::WorldResolution::lastWorld, 0, 0, {}};
        f.px = app->ReadPixels(f.w, f.h);
        return f;
    };
    const Frame full = draw(1.0f);
    const Frame half = draw(0.5f);
    engine::WorldResolution::Reset();
    EXPECT_EQ(full.world, (engine::WorldResolution::Size{96, 64}));
    EXPECT_EQ(half.world, (engine::WorldResolution::Size{48, 32}));
    ASSERT_EQ(half.w, 96);
    ASSERT_EQ(half.h, 64);
    auto at = [](const Frame& f, int x, int y) { return &f.px[(size_t(y) * f.w + x) * 4]; };
    const int points[][2] = {{48, 32}, {1, 1}, {94, 1}, {1, 62}, {94, 62}};
    for (const auto& p : points)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(at(half, p[0], p[1])[k], at(full, p[0], p[1])[k], 8)
                << "pixel " << p[0] << "," << p[1] << " channel " << k;
    EXPECT_NEAR(at(half, 48, 32)[2], 255, 2) << "the cube's +z face, blue";
}

TEST(Renderer, ColourChangesGoUpAloneAndShowAtOnce) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 64, 64, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;

    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    glm::vec4 colors[6];
    for (auto& c : colors) c = {1, 0, 0, 1};
    auto mesh = ColouredCube(colors, normals);
    auto* cube = engine.scene().Create("cube");
    cube->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    cube->AddComponent<engine::MeshRenderer>()->materials = {
        std::make_shared<engine::Material>("Unlit")};
    auto* camera = engine.scene().Create("camera")->AddComponent<engine::Camera>();
    camera->transform().localPosition = {0, 0, -3};

    auto centre = [&] { return DrawAndReadCentre(*app); };
    EXPECT_EQ(centre(), glm::ivec3(255, 0, 0));
    const auto before = app->renderer().stats();
    mesh->SetColors(std::vector<glm::vec4>(size_t(mesh->vertexCount()), glm::vec4(0, 0, 1, 1)));
    EXPECT_EQ(centre(), glm::ivec3(0, 0, 255));
    EXPECT_EQ(app->renderer().stats().geometryUploads, before.geometryUploads);
    EXPECT_EQ(app->renderer().stats().colorUploads, before.colorUploads + 1);
    // New geometry sends everything again.
    mesh->SetVertices(std::vector<glm::vec3>(mesh->vertices()));
    centre();
    EXPECT_EQ(app->renderer().stats().geometryUploads, before.geometryUploads + 1);
}

// A square facing the camera (which looks along +z from the origin) at depth z.
std::shared_ptr<engine::Mesh> Square(float z, float half) {
    auto m = std::make_shared<engine::Mesh>();
    m->SetVertices(std::vector<glm::vec3>{
        {-half, half, z}, {half, half, z}, {half, -half, z}, {-half, -half, z}});
    m->SetUVs(std::vector<glm::vec2>{{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    m->SetSubMeshCount(1);
    m->SetTriangles(std::vector<int32_t>{0, 1, 2, 0, 2, 3}, 0);
    return m;
}

// A point light near a surface brightens it, in the block world's shading and in the scene-lit
// one, and leaves it as dark as before once switched off (surfaces are drawn with programs of
// their own while no point light is near).
TEST(Renderer, APointLightBrightensBlockWorldAndLitSurfacesWhileOn) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 32, 32, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    engine.scene().Create("camera")->AddComponent<engine::Camera>();
    auto* lamp = engine.scene().Create("lamp")->AddComponent<engine::Light>();
    lamp->type = engine::Light::Type::Point;
    lamp->transform().localPosition = glm::vec3(0, 0, 1.5f);
    auto* square = engine.scene().Create("square");
    auto mesh = Square(2, 1);
    mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    square->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* drawer = square->AddComponent<engine::MeshRenderer>();
    auto red = [&] { return DrawAndReadCentre(*app).r; };
    // Block-world colours are light levels (here none, nor sunlight); a lit surface's are its tint.
    for (const auto& [shader, colour] :
         {std::pair{"Chunk", glm::vec4(0)}, std::pair{"Standard", glm::vec4(1)}}) {
        mesh->SetColors(std::vector<glm::vec4>(4, colour));
        drawer->materials = {std::make_shared<engine::Material>(shader)};
        lamp->SetEnabled(false);
        const int dark = red();
        lamp->SetEnabled(true);
        EXPECT_GT(red(), dark + 80) << shader;
        lamp->SetEnabled(false);
        EXPECT_EQ(red(), dark) << shader;
    }
}

// A scene-lit surface takes the light of every directional light above the horizon: with one it
// is drawn by a program for one, with two both tint it.
TEST(Renderer, ALitSurfaceSumsEveryShiningDirectionalLight) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 32, 32, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    engine.scene().Create("camera")->AddComponent<engine::Camera>();
    auto* square = engine.scene().Create("square");
    auto mesh = Square(2, 1);
    mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    mesh->SetColors(std::vector<glm::vec4>(4, glm::vec4(1)));
    square->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    square->AddComponent<engine::MeshRenderer>()->materials = {
        std::make_shared<engine::Material>("Standard")};
    auto sun = [&](const char* name, glm::vec4 colour) {
        auto* l = engine.scene().Create(name)->AddComponent<engine::Light>();
        l->color = colour;
        l->intensity = 0.5f;  // so that no channel saturates
        // From high behind the camera onto the square.
        l->transform().localRotation = engine::LookRotation(glm::vec3(0, -1, 1));
        return l;
    };
    auto centre = [&] { return DrawAndReadCentre(*app); };
    const glm::ivec3 dark = centre();
    engine::Light* red = sun("red sun", {1, 0, 0, 1});
    const glm::ivec3 redOnly = centre();
    sun("green sun", {0, 1, 0, 1});
    const glm::ivec3 both = centre();
    red->SetEnabled(false);
    const glm::ivec3 greenOnly = centre();
    EXPECT_GT(redOnly.r, dark.r + 80);
    EXPECT_GT(greenOnly.g, dark.g + 80);
    // Each light's share is the same alone or beside the other.
    EXPECT_NEAR(both.r, redOnly.r, 1);
    EXPECT_NEAR(both.g, greenOnly.g, 1);
}

// Over the far sea the sky is drawn only down to just below the horizon, the sea covering the
// rest; no pixel may be left at the cleared black, whether the eye stands high or just above the
// water (where the plane's near part is cut off and the sky shows through), looking up or down.
TEST(Renderer, SkyAndFarSeaLeaveNoPixelUndrawn) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 48, 32, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    engine::FarSea::enabled = true;
    engine::FarSea::level = 0.0f;
    auto* camera = engine.scene().Create("camera")->AddComponent<engine::Camera>();
    const struct {
        float height, pitch, roll;
    } views[] = {{40, 4, 0},   {40, -30, 0},  {40, 60, 0},  {40, 89, 0},
                 {40, 10, 35}, {0.2f, 60, 0}, {0.2f, 0, 0}, {3, 80, 0}};
    for (const auto& v : views) {
        camera->transform().localPosition = glm::vec3(0, v.height, 0);
        camera->transform().SetLocalEulerAngles({v.pitch, 30.0f, v.roll});
        app->Frame(1 / 60.0f, false);
        int w = 0, h = 0;
        const auto px = app->ReadPixels(w, h);
        int black = 0;
        for (size_t i = 0; i < px.size(); i += 4) black += px[i] + px[i + 1] + px[i + 2] == 0;
        EXPECT_EQ(black, 0) << "height " << v.height << " pitch " << v.pitch << " roll " << v.roll;
    }
}

TEST(Renderer, OpaqueThenCutOutThenBlendedWhateverTheSceneOrder) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 64, 64, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    auto add = [&](std::shared_ptr<engine::Mesh> mesh, const char* shader, glm::vec4 color,
                   std::shared_ptr<engine::Texture> tex = nullptr) {
        auto* o = engine.scene().Create(shader);
        o->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
        auto m = std::make_shared<engine::Material>(shader);
        m->color = color;
        m->mainTexture = std::move(tex);
        o->AddComponent<engine::MeshRenderer>()->materials = {m};
    };
    // A leaf-like texture: its left half is see-through.
    auto leaf = std::make_shared<engine::Texture>(2, 1);
    leaf->SetPixel(0, 0, 255, 255, 255, 0);
    leaf->SetPixel(1, 0, 255, 255, 255, 255);
    leaf->Apply();
    // Made front to back, so a renderer that kept scene order would get it wrong.
    add(Square(2, 0.5f), "UnlitTransparent", {0, 0, 1, 0.5f});
    add(Square(3, 1.0f), "UnlitCutout", {0, 1, 0, 1}, leaf);
    add(Square(4, 2.0f), "Unlit", {1, 0, 0, 1});
    engine.scene().Create("camera")->AddComponent<engine::Camera>();
    app->Frame(1 / 60.0f, false);
    int w = 0, h = 0;
    const auto px = app->ReadPixels(w, h);
    auto at = [&](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * w + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // Centre left: red seen through the leaf's hole and the blue glass; centre right: the leaf.
    const glm::ivec3 left = at(w / 2 - 4, h / 2), right = at(w / 2 + 4, h / 2);
    EXPECT_NEAR(left.r, 128, 3);
    EXPECT_NEAR(left.b, 128, 3);
    EXPECT_EQ(left.g, 0);
    EXPECT_NEAR(right.g, 128, 3);
    EXPECT_NEAR(right.b, 128, 3);
    EXPECT_EQ(right.r, 0);
    // Outside the glass the leaf stands alone.
    EXPECT_EQ(at(w / 2 + 16, h / 2), glm::ivec3(0, 255, 0));
}

// Six squares across the whole box of the cell form (-0.5 .. 31.4375, the ninth bits set at
// 15.5 and up), facing the camera, each with another of the six normals, a part of a smooth
// texture and grey colours of another level and alpha at every corner. With `offGrid` one more
// vertex, used by no triangle, lies off the sixteenth grid, which sends the whole mesh up in the
// float form, its colours with all four channels.
std::shared_ptr<engine::Mesh> CellSquares(bool offGrid) {
    const float xs[4] = {-0.5f, 10.0f, 20.9375f, 31.4375f}, ys[3] = {-0.5f, 15.5f, 31.4375f};
    const float zs[6] = {-0.5f, 31.4375f, 15.5f, 7.0625f, 23.9375f, 0.0f};
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<int32_t> tris;
    for (int k = 0; k < 6; ++k) {
        const float x0 = xs[k % 3], x1 = xs[k % 3 + 1], y0 = ys[k / 3], y1 = ys[k / 3 + 1];
        const int base = int(v.size());
        for (glm::vec3 corner : {glm::vec3(x0, y1, zs[k]), glm::vec3(x1, y1, zs[k]),
                                 glm::vec3(x1, y0, zs[k]), glm::vec3(x0, y0, zs[k])})
            v.push_back(corner);
        n.insert(n.end(), 4, kCubeNormals[k]);
        const float u0 = float(k) / 6.0f, u1 = float(k + 1) / 6.0f;
        for (glm::vec2 t :
             {glm::vec2(u0, 0.9f), glm::vec2(u1, 0.9f), glm::vec2(u1, 0.3f), glm::vec2(u0, 0.3f)})
            uv.push_back(t);
        for (int c = 0; c < 4; ++c) {
            const float level = float(k * 4 + c + 1) / 24.0f;
            colors.push_back({level, level, level, 1.0f - level * 0.5f});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + i);
    }
    if (offGrid) {
        v.push_back({0.01f, 0.0f, 0.0f});
        n.push_back({0, 1, 0});
        uv.push_back({0, 0});
        colors.push_back(glm::vec4(1));
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetUVs(uv);
    mesh->SetColors(colors);
    mesh->greyColors = true;
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(tris, 0);
    return mesh;
}

// The compact form of block-cell meshes must not move a vertex, turn a normal, shift a texture
// coordinate or change a light level: the picture is the float form's to the bit, at the ends of
// the box too, lit by two lights from sides that give every normal a shade of its own and lit by
// the colours as the block world is; and the compact form takes its smaller share of GPU memory.
TEST(Renderer, CellFormMeshDrawsTheFloatFormsPicture) {
    Engine engine{TestEngineOptions()};
    std::string error;
    auto app = OffscreenApp(engine, 128, 96, error);
    if (!app) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    auto texture = std::make_shared<engine::Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, uint8_t(x * 17), uint8_t(y * 17), 200);
    texture->pointFilter = false;
    texture->Apply();
    std::vector<engine::Light*> lights;
    for (const glm::vec3& travel :
         {glm::vec3(-1.0f, -0.5f, -0.25f), glm::vec3(0.25f, -0.7f, 1.0f)}) {
        auto* light =
            lights.emplace_back(engine.scene().Create("light")->AddComponent<engine::Light>());
        light->color = travel.x < 0 ? glm::vec4(1, 0.2f, 0, 1) : glm::vec4(0, 0.3f, 1, 1);
        light->transform().localRotation = engine::LookRotation(glm::normalize(travel));
    }
    engine::MeshRenderer* drawers[3];
    const std::shared_ptr<engine::Mesh> meshes[3] = {CellSquares(false), CellSquares(true),
                                                     CellSquares(false)};
    // The third has every normal pointing up: the lit pictures must tell the normals apart.
    meshes[2]->SetNormals(std::vector<glm::vec3>(meshes[2]->vertices().size(), {0, 1, 0}));
    for (int i = 0; i < 3; ++i) {
        auto* o = engine.scene().Create("squares");
        o->AddComponent<engine::MeshFilter>()->sharedMesh = meshes[i];
        drawers[i] = o->AddComponent<engine::MeshRenderer>();
    }
    auto* camera = engine.scene().Create("camera")->AddComponent<engine::Camera>();
    camera->transform().localPosition = {15.5f, 15.5f, -45.0f};

    size_t bytes[3] = {};
    std::vector<uint8_t> before;
    // Lit by lights, lit as the block world is (with the lights off, whose sky light would
    // outshine the colours), then so again after a light update, which sends the colours alone.
    for (const std::string pass : {"Lit", "Chunk", "Chunk after a light update"}) {
        const std::string shader = pass.substr(0, pass.find(' '));
        for (engine::Light* light : lights) light->SetEnabled(shader == "Lit");
        if (pass != shader)
            for (int i = 0; i < 2; ++i) {
                std::vector<glm::vec4> colors = meshes[i]->colors();
                for (glm::vec4& c : colors) c = glm::vec4(glm::vec3(1.0f - c.r), c.a * 0.5f);
                meshes[i]->SetColors(colors);
            }
        auto material = std::make_shared<engine::Material>(shader);
        material->mainTexture = texture;
        std::vector<uint8_t> pictures[3];
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) drawers[k]->SetEnabled(k == i);
            drawers[i]->materials = {material};
            const size_t held = app->renderer().stats().gpuMeshBytes;
            app->Frame(1 / 60.0f, false);
            if (!bytes[i]) bytes[i] = app->renderer().stats().gpuMeshBytes - held;
            int w = 0, h = 0;
            pictures[i] = app->ReadPixels(w, h);
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << pass << ": the cell form changed the picture";
        if (shader == "Lit") {
            EXPECT_FALSE(pictures[0] == pictures[2]) << "the normals make no difference";
        }
        EXPECT_FALSE(pictures[0] == before) << pass << ": the same picture as before";
        before = pictures[0];
    }
    EXPECT_LT(bytes[0] * 2, bytes[1]) << bytes[0] << " bytes against " << bytes[1];
}

}  // namespace
