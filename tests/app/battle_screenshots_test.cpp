// The battle as a new player first sees it, played by the real binary at the start window's size (540 × 960):
// screenshots after 5, 20 and 60 seconds of a new game, kept in the build folder (test-artefacts/battle/) to be
// looked at, and checked for what must read at a glance: a full picture, the hero standing out from the ground
// where the camera keeps it, and its gold name over its head.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "support/scripted_play.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// The battle camera (zoom 0.5, offset 160 below the hero) keeps the hero's feet here in the window.
constexpr int HERO_X = WIDTH / 2;
constexpr int HERO_FEET_Y = (1920 / 2 - 160 / 2) / 2;
// The hero stands some 90 px tall in the window; its name sits above its head.
constexpr SDL_Rect HERO_BODY{HERO_X - 22, HERO_FEET_Y - 80, 44, 70};
constexpr SDL_Rect HERO_NAME{HERO_X - 50, HERO_FEET_Y - 122, 100, 24};
// The field band of the battle screen (below the top bar and stage strip, above the quest and skill bars).
constexpr SDL_Rect FIELD{0, 140, WIDTH, 600};

std::filesystem::path artefacts() {
    return std::filesystem::path(ASCEND_RES_DIR).parent_path() / "test-artefacts/battle";
}

struct Rgb {
    int r, g, b;
    int distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface_->format, &r, &g, &b);
        return {r, g, b};
    }
    template <class F>
    void each(const SDL_Rect& area, F&& f) const {
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) f(at(x, y));
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// The most common colour of an area, in steps of 16 per channel: the ground, where the field shows mostly ground.
Rgb commonest(const Picture& picture, const SDL_Rect& area) {
    std::map<int, int> counts;
    picture.each(area, [&](Rgb c) { ++counts[(c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16)]; });
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return {(top->first >> 8 & 15) * 16 + 8, (top->first >> 4 & 15) * 16 + 8, (top->first & 15) * 16 + 8};
}

TEST(BattleScreenshots, TheHeroReadsAtAGlanceAfter5_20And60Seconds) {
    const int seconds[] = {5, 20, 60};
    std::filesystem::create_directories(artefacts());
    // A player answers the level-up summaries and reward popups that arrived meanwhile; the panels then close.
    std::string answers;
    for (int answer = 0; answer < 4; ++answer) answers += "key Return\nstep 3\n";
    answers += "step 18\n";  // 30 steps: half a second
    std::string script;
    double played = 0;
    for (const int s : seconds) {
        script += "wait " + std::to_string(s - played - 0.5) + "\n" + answers;
        script += "screenshot " + (artefacts() / ("battle_" + std::to_string(s) + "s.png")).string() + "\n";
        played = s;
    }
    script += "quit\n";
    test_support::TempDir saves;
    const auto run = test_support::run_script(saves, "--new-game 云游客 --slot 1 --seed 7", script);
    ASSERT_EQ(run.status, 0) << run.output;

    for (const int s : seconds) {
        SCOPED_TRACE(std::to_string(s) + " s");
        const Picture shot(artefacts() / ("battle_" + std::to_string(s) + "s.png"));
        ASSERT_TRUE(shot.loaded());
        ASSERT_EQ(shot.width(), WIDTH);
        ASSERT_EQ(shot.height(), HEIGHT);

        // A drawn battle, not an empty or one-coloured screen.
        std::set<int> colours;
        shot.each(FIELD, [&](Rgb c) { colours.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8)); });
        EXPECT_GT(colours.size(), 200u);

        // The hero's body is not the ground.
        const Rgb ground = commonest(shot, FIELD);
        int off_ground = 0;
        shot.each(HERO_BODY, [&](Rgb c) { off_ground += c.distance(ground) > 90; });
        EXPECT_GT(off_ground, HERO_BODY.w * HERO_BODY.h / 3)
            << "ground " << ground.r << "," << ground.g << "," << ground.b;

        // Its name in gold over its head.
        int gold = 0;
        shot.each(HERO_NAME, [&](Rgb c) { gold += c.r > 170 && c.g > 140 && c.b < 130 && c.r > c.b + 70; });
        EXPECT_GT(gold, 60);
    }
}

}  // namespace
