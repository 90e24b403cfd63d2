// The gallery's type page: each size of the type scale with a Chinese sample and digits, outlined text over
// ground colours of the battle field (the brightest ground is the hard case), shadowed text, and how big numbers
// are written with 万 and 亿.
#include <string>

#include "engine/text/number_format.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "game/gallery/gallery_pages.h"
#include "game/gallery/gallery_parts.h"

namespace game::gallery {

namespace {

using engine::Color;
using engine::Label;
using engine::TextRole;
using engine::VBoxContainer;

// Each role gets a caption and a sample below it, followed by two extra samples for weight and
// line height.
void add_type_scale(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "TypeScaleSection", "字号", "霞鹜文楷；标题与数字用粗体，行高 1.35 倍");
    const engine::Theme& theme = box->get_theme();
    struct Entry {
        const char* name;
        const char* caption;
        TextRole role;
        const char* sample;
    };
    for (const Entry& e : {Entry{"TitleSample", "标题", TextRole::TITLE, "飞升之路 1234567890"},
                           Entry{"PageTitleSample", "页面标题", TextRole::PAGE_TITLE, "背包 · 第 12 关"},
                           Entry{"BodySample", "正文", TextRole::BODY, "斩得越多，修为越深。0123456789"},
                           Entry{"SmallSample", "小字", TextRole::SMALL, "余剩：25 只怪物 · 离线收益 12.3万 金币"},
                           Entry{"BarNumberSample", "条上数字", TextRole::BAR_NUMBER, "1234 / 5678"},
                           Entry{"DamageSample", "伤害数字", TextRole::DAMAGE, "8848"},
                           Entry{"CriticalSample", "暴击数字", TextRole::DAMAGE_CRITICAL, "12.3万"}}) {
        // The size in the caption is asked from the theme for the same role that the sample below
        // uses, so the number shown is the one in force.
        add_caption(*box, std::string(e.name) + "Caption",
                    std::string(e.caption) + " · " + std::to_string(theme.text_size(e.role)));
        add_label(*box, e.name, e.sample, e.role);
    }
    add_caption(*box, "WeightCaption", "常规与粗体");
    engine::HBoxContainer* weights = add_row(*box, "WeightRow");
    // A wide gap keeps the regular and the bold sample apart as two texts, as they share one row.
    weights->set_separation(48);
    add_label(*weights, "RegularSample", "常规：天地之间有一条路");
    add_label(*weights, "BoldSample", "粗体：飞升")->set_bold(true);
    add_caption(*box, "LineHeightCaption", "两行之间");
    // The break is in the text itself, so the sample has a second line at any window width and the
    // line height can be seen.
    add_label(*box, "LineHeightSample", "传说天地之间有一条路，\n走到尽头的人，便能飞升成仙。");
}

// A strip of ground colour with a row of texts on it.
engine::HBoxContainer* add_strip(VBoxContainer& box, const std::string& name, const char* colour) {
    auto* strip = add<engine::PanelContainer>(box, name);
    strip->set_fill_color(Color::from_hex(colour));
    // A border with alpha 0 is invisible, which leaves the ground colour running to the edge of
    // the strip.
    strip->set_border_color({0, 0, 0, 0});
    strip->set_corner_radius(strip->get_theme().cell_radius);
    engine::HBoxContainer* row = add_row(*strip, name + "Row");
    row->set_separation(40);
    // The row is returned and not the strip, so that callers add their texts side by side without
    // touching the panel.
    return row;
}

// Texts the battle field shows, over its ground colours: outlined, as every text over the field is.
void add_field_text(VBoxContainer& column) {
    VBoxContainer* box =
        add_section(column, "FieldTextSection", "战场上的文字", "2 像素深色描边，在任何地面上都看得清");
    const engine::Theme& theme = box->get_theme();
    // The ground colour is a hex string without a leading "#", which add_strip turns into a Color.
    struct Ground {
        const char* name;
        const char* caption;
        const char* colour;
    };
    const Ground grounds[] = {
        {"GrassStrip", "翠微原野", "5E8C4A"}, {"SandStrip", "黄沙古道", "D8C08A"}, {"SnowStrip", "霜雪冰原", "E6EEF2"}};
    for (const Ground& g : grounds) {
        engine::HBoxContainer* row = add_strip(*box, g.name, g.colour);
        const std::string id = g.name;
        Label* place = add_label(*row, id + "Name", g.caption, TextRole::SMALL);
        // The place name uses the theme's dark background colour in bold, because it labels the
        // strip and is not one of the texts under test.
        place->set_font_color(theme.background);
        place->set_bold(true);
        // Nothing here sets an outline: the damage, critical and coin texts show what their roles
        // bring along, so a change to those text styles can be judged on all three grounds.
        add_label(*row, id + "Damage", "-1234", TextRole::DAMAGE);
        add_label(*row, id + "Critical", "12.3万", TextRole::DAMAGE_CRITICAL);
        Label* coins = add_label(*row, id + "Coins", "+25 金币", TextRole::BAR_NUMBER);
        coins->set_font_color(theme.gold_hover);
    }
    // A drop shadow instead of the outline: it lifts light text off the darker grounds.
    add_caption(*box, "ShadowCaption", "投影：适合较暗的地面与界面上的浮字");
    // Uses the first ground again, the green one, as an example of the darker grounds that the
    // caption speaks of.
    engine::HBoxContainer* shadows = add_strip(*box, "ShadowStrip", grounds[0].colour);
    for (TextRole role : {TextRole::BODY, TextRole::DAMAGE, TextRole::PAGE_TITLE}) {
        // This is a copy, so the effect and weight set below change the sample and not the theme.
        // StyledText is used because it takes a whole style, where add_label takes a role.
        engine::TextStyle style = theme.text_style(role);
        style.effect = engine::TextEffect::SHADOW;
        style.weight = engine::FontWeight::BOLD;
        // The last text is the fallback for whatever is neither BODY nor DAMAGE, so a further role
        // in the list would show it as well.
        const char* text = role == TextRole::BODY ? "领取成功" : role == TextRole::DAMAGE ? "-1234" : "第 12 关";
        add(*shadows, std::string("Shadow") + engine::text_role_name(role), std::make_unique<StyledText>(text, style));
    }
}

void add_number_format(VBoxContainer& column) {
    VBoxContainer* box =
        add_section(column, "NumberFormatSection", "数字写法", "一万起写作“万”，一亿起写作“亿”，只舍不入");
    const engine::Theme& theme = box->get_theme();
    auto* centre = add<engine::CenterContainer>(*box, "NumberCentre");
    auto* grid = add<engine::GridContainer>(*centre, "NumberGrid");
    // Each pass of the loop adds exactly three labels, the raw number, the arrow and the written
    // form, so one value fills one row.
    grid->set_columns(3);
    grid->set_h_separation(40);
    grid->set_v_separation(4);
    int n = 0;
    // The values sit at the edges of the rule in the section's note: 9999 is the last without a
    // unit, 10000 the first with 万, 99999999 the last before 亿. 129999 tests that digits are cut
    // and not rounded up to 13万, and the last value tests a negative number.
    for (double value : {9999.0, 10000.0, 12345.0, 129999.0, 99999999.0, 100000000.0, 1234567890.0, -45678.0}) {
        const std::string id = "Number" + std::to_string(++n);
        // Converted to an integer first, because std::to_string on a double would append six
        // decimals, as in "9999.000000".
        Label* raw = add_label(*grid, id + "Raw", std::to_string(static_cast<long long>(value)));
        raw->set_font_color(theme.text_dim);
        raw->set_align(engine::TextAlign::RIGHT);
        add_label(*grid, id + "Arrow", "→")->set_font_color(theme.text_dim);
        Label* shown = add_label(*grid, id + "Shown", engine::format_big_number(value));
        shown->set_font_color(theme.gold);
        shown->set_bold(true);
    }
}

}  // namespace

std::unique_ptr<engine::Control> build_fonts_page() {
    Page page = make_page("FontsPage");
    add_type_scale(*page.column);
    add_field_text(*page.column);
    add_number_format(*page.column);
    // Moved explicitly, as the root is a member of page and would otherwise be copied, which a
    // unique_ptr does not allow.
    return std::move(page.root);
}

}  // namespace game::gallery
