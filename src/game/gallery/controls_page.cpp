// The gallery's first page: every control of the theme in the dress the game's screens give it — buttons in all
// their states, toggles, check boxes, a slider, bars, fields, labels, rich text, panels, a scrolling list, tabs
// and a grid (the palette).
#include <array>
#include <string>

#include "engine/text/number_format.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/gallery/gallery_pages.h"
#include "game/gallery/gallery_parts.h"
#include "game/items/item_texts.h"
#include "game/ui/interface_click.h"

namespace game::gallery {

namespace {

using engine::BaseButton;
using engine::ButtonVariant;
using engine::Color;
using engine::Control;
using engine::HBoxContainer;
using engine::Label;
using engine::VBoxContainer;
namespace flags = engine::size_flags;
using Mode = engine::BaseButton::DrawMode;

// Bag cells in the inner tabs: five fit the panel's width.
constexpr double SMALL_CELL = 140;
// The background of a bag cell without a piece; add_tabs falls back to it when a piece has no
// picture.
constexpr const char* EMPTY_CELL = "Assets/UI/Texture/ItemBgNull.png";
// Width of the captions in front of bars and sliders, so that the bars line up.
constexpr double CAPTION_WIDTH = 150;

// A caption of fixed width at the start of a row.
Label* add_row_caption(HBoxContainer& row, const std::string& name, const std::string& text) {
    Label* label = add_label(row, name, text);
    // The width is a floor and the height of 0 leaves that side to the text. A caption wider than
    // 150 would need a larger CAPTION_WIDTH to keep the bars in line.
    label->set_custom_minimum_size({CAPTION_WIDTH, 0});
    return label;
}

// The first two rows hold live buttons that answer the pointer and click. The last row holds
// ButtonStateSample nodes, which keep one look each, so that hover and press can be compared side
// by side.
void add_buttons(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "ButtonsSection", "按钮", "标准、确认、扁平与禁用；悬停变亮，按下下沉");
    HBoxContainer* live = add_row(*box, "ButtonRow");
    add_button(*live, "StandardButton", "开始");
    add_button(*live, "PrimaryButton", "确定", ButtonVariant::PRIMARY);
    add_button(*live, "FlatButton", "取消", ButtonVariant::FLAT);
    add_button(*live, "DisabledButton", "已售罄")->set_disabled(true);

    HBoxContainer* icons = add_row(*box, "IconButtonRow");
    add_button(*icons, "IconButton", "领取")->set_icon("Assets/UI/Icons/Coins.png");
    add_button(*icons, "IconOnlyButton", "")->set_icon("Assets/UI/Icons/Menu/Setting.png");
    engine::Button* toggle = add_button(*icons, "ToggleButton", "自动回收");
    // Toggle mode is switched on before the pressed state is set, because staying pressed without
    // being held belongs to a toggle. ButtonStateSample keeps the same order.
    toggle->set_toggle_mode(true);
    toggle->set_button_pressed(true);

    add_caption(*box, "ButtonStatesCaption", "同一按钮的五种状态");
    HBoxContainer* states = add_row(*box, "ButtonStateRow");
    // One sample of the last row: mode picks the look that is drawn, toggled says whether the
    // button is also switched on.
    struct State {
        const char* name;
        const char* text;
        Mode mode;
        bool toggled;
    };
    // Pressed and selected share Mode::PRESSED and differ in the flag alone. With toggled false
    // the sample is drawn sunk; with toggled true is_button_pressed() holds and it stays up.
    for (const State& s :
         {State{"NormalSample", "常态", Mode::NORMAL, false}, State{"HoverSample", "悬停", Mode::HOVER, false},
          State{"PressedSample", "按下", Mode::PRESSED, false}, State{"DisabledSample", "禁用", Mode::DISABLED, false},
          State{"SelectedSample", "选中", Mode::PRESSED, true}})
        add(*states, s.name, std::make_unique<ButtonStateSample>(s.text, s.mode, s.toggled));
}

// The bottom bar's page buttons: pictures that sink when pressed and brighten on hover.
void add_picture_buttons(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "PictureButtonsSection", "图标按钮", "底栏的页面入口");
    HBoxContainer* bar = add_row(*box, "MenuRow");
    // The name serves twice, for the nodes and for the picture file: "Bag" gives MenuBag,
    // MenuBagButton and MenuBagLabel, and loads Assets/UI/Icons/Menu/Bag.png. Renaming an entry
    // therefore needs a picture of that name.
    struct Entry {
        const char* name;
        const char* text;
    };
    for (const Entry& e : {Entry{"Bag", "背包"}, Entry{"Character", "角色"}, Entry{"Skill", "技能"},
                           Entry{"Forge", "锻造"}, Entry{"Shop", "商店"}, Entry{"More", "更多"}}) {
        auto* cell = add<VBoxContainer>(*bar, std::string("Menu") + e.name);
        cell->set_h_size_flags(flags::EXPAND_FILL);
        cell->set_separation(4);
        auto* button = add<engine::TextureButton>(*cell, std::string("Menu") + e.name + "Button");
        button->set_texture_normal(std::string("Assets/UI/Icons/Menu/") + e.name + ".png");
        // The picture's own size is left out of the layout, so the 112 by 112 minimum below
        // decides how large the button is and pictures of different sizes line up.
        button->set_ignore_texture_size(true);
        button->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        button->set_custom_minimum_size({112, 112});
        button->set_h_size_flags(flags::SHRINK_CENTER);
        // Connected by hand, because this button is made with add and not with add_button, which
        // would connect the sound itself.
        clicks(*button);
        add_label(*cell, std::string("Menu") + e.name + "Label", e.text, engine::TextRole::SMALL)
            ->set_align(engine::TextAlign::CENTER);
    }
}

void add_toggles(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "TogglesSection", "开关与勾选");
    // Checked and disabled are separate flags; the three entries show on, off, and off while
    // locked.
    struct Entry {
        const char* name;
        const char* text;
        bool on;
        bool disabled;
    };
    for (const Entry& e :
         {Entry{"DamageNumbersCheck", "显示伤害数字", true, false}, Entry{"MuteCheck", "静音", false, false},
          Entry{"AutoBattleCheck", "自动战斗（第 20 关解锁）", false, true}}) {
        auto* check = add<engine::CheckBox>(*box, e.name, std::make_unique<engine::CheckBox>(e.text));
        check->set_button_pressed(e.on);
        check->set_disabled(e.disabled);
        // Keeps the box as wide as its mark and text, at the left, so that the empty rest of the
        // row is not part of the control.
        check->set_h_size_flags(flags::SHRINK_BEGIN);
        clicks(*check);
    }
}

void add_slider(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "SliderSection", "滑块", "按下跳到该处，拖动跟随，左右键微调");
    HBoxContainer* row = add_row(*box, "SliderRow");
    add_row_caption(*row, "SliderCaption", "亮度");
    auto* slider = add<engine::HSlider>(*row, "BrightnessSlider");
    slider->set_h_size_flags(flags::EXPAND_FILL);
    // Whole steps mean that the int conversion in the handler below has no fraction to cut off.
    slider->set_step(1);
    Label* value = add_label(*row, "BrightnessValue", "100%");
    // Room is kept for the longest text, so the slider beside it does not change its length as the
    // value goes from "5%" to "100%".
    value->set_custom_minimum_size({110, 0});
    value->set_align(engine::TextAlign::RIGHT);
    // The handler holds a bare pointer to the label, and the connection is made with that same
    // label. A handler that touched other nodes would need them to live as long.
    slider->value_changed.connect(*value, [value](double v) { value->set_text(std::to_string(int(v)) + "%"); });
    // Set after the connection, so that the handler is already in place when the value changes and
    // can replace the initial "100%" with "70%".
    slider->set_value(70);
}

// Three kinds of bar come one after the other: bars filled with a theme colour, bars made of two
// pictures, and a skill picture used as a cooldown.
void add_bars(VBoxContainer& column) {
    VBoxContainer* box =
        add_section(column, "BarsSection", "进度条", "生命、魔法、经验与金色进度；图片进度条与技能冷却");
    const engine::Theme& theme = box->get_theme();
    // The gold bar is the one entry with percentage off, so the page shows a bar with its number
    // and one without.
    struct Entry {
        const char* name;
        const char* text;
        Color fill;
        double value;
        bool percentage;
    };
    for (const Entry& e :
         {Entry{"HpBar", "生命", theme.health, 72, true}, Entry{"MpBar", "魔法", theme.magic, 45, true},
          Entry{"XpBar", "经验", theme.experience, 88, true}, Entry{"GoldBar", "进度", theme.gold, 30, false}}) {
        HBoxContainer* row = add_row(*box, std::string(e.name) + "Row");
        add_row_caption(*row, std::string(e.name) + "Caption", e.text);
        // The bar takes the plain name, while its row and caption add a suffix to it: HpBar sits
        // in HpBarRow beside HpBarCaption.
        auto* bar = add<engine::ProgressBar>(*row, e.name);
        bar->set_h_size_flags(flags::EXPAND_FILL);
        // Together with the minimum height of 44 below, this keeps the bar at its own height in
        // the middle of the row, however tall the caption is.
        bar->set_v_size_flags(flags::SHRINK_CENTER);
        bar->set_fill_color(e.fill);
        bar->set_show_percentage(e.percentage);
        bar->set_custom_minimum_size({0, 44});
        bar->set_value(e.value);
    }
    // Both bars lie on the same under picture; an entry chooses the progress picture and how much
    // of it is revealed.
    struct Picture {
        const char* name;
        const char* text;
        const char* progress;
        double value;
    };
    for (const Picture& p : {Picture{"HpPictureBar", "血条", "Assets/UI/Texture/Bar/Hp.png", 60},
                             Picture{"BossPictureBar", "首领", "Assets/UI/Texture/Bar/Boss.png", 35}}) {
        HBoxContainer* row = add_row(*box, std::string(p.name) + "Row");
        add_row_caption(*row, std::string(p.name) + "Caption", p.text);
        auto* bar = add<engine::TextureProgressBar>(*row, p.name);
        bar->set_texture_under("Assets/UI/Texture/Bar/Under.png");
        bar->set_texture_progress(p.progress);
        bar->set_h_size_flags(flags::EXPAND_FILL);
        bar->set_v_size_flags(flags::SHRINK_CENTER);
        bar->set_value(p.value);
    }
    // A skill button's cooldown: the dark picture under, the bright one revealed from the bottom.
    HBoxContainer* row = add_row(*box, "CooldownRow");
    add_row_caption(*row, "CooldownCaption", "冷却");
    auto* cooldown = add<engine::TextureProgressBar>(*row, "CooldownBar");
    cooldown->set_texture_under("Assets/UI/Icons/Menu/Skill.png");
    // Both layers use the same picture, so the dark tint on the under layer is what tells the
    // waiting part from the finished one.
    cooldown->set_texture_progress("Assets/UI/Icons/Menu/Skill.png");
    cooldown->set_tint_under({0.3, 0.3, 0.35, 1});
    cooldown->set_fill_mode(engine::FillMode::BOTTOM_TO_TOP);
    // With 65 revealed from the bottom, the top 35 percent stays dark, which is the figure in the
    // note below. The note is fixed text, so the two numbers have to be changed together.
    cooldown->set_value(65);
    add_caption(*row, "CooldownNote", "冷却中：还剩 35%");
}

// The three fields show an empty one with its placeholder, a filled one, and one that can be read
// but not edited.
void add_fields(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "FieldsSection", "输入框", "支持输入法；角色名最多八个字");
    auto* name = add<engine::LineEdit>(*box, "NameEdit");
    name->set_placeholder("请输入角色名");
    // The section's note tells the player the same limit of eight in words, so a new limit has to
    // be written in both places.
    name->set_max_length(8);
    auto* filled = add<engine::LineEdit>(*box, "FilledEdit");
    filled->set_text("逍遥散人");
    auto* locked = add<engine::LineEdit>(*box, "ReadOnlyEdit");
    locked->set_text("礼包码已兑换");
    locked->set_editable(false);
}

void add_labels(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "LabelsSection", "文字");
    const engine::Theme& theme = box->get_theme();
    struct Entry {
        const char* name;
        const char* text;
        Color color;
    };
    // The colours are read from the theme, so the samples follow a change of it; the texts are
    // fixed and only play the part that each colour has in the game.
    for (const Entry& e : {Entry{"MainText", "正文：斩得越多，修为越深。", theme.text},
                           Entry{"DimText", "次要：离线 3 小时 25 分钟", theme.text_dim},
                           Entry{"DisabledText", "不可用：尚未解锁", theme.text_disabled},
                           Entry{"GoodText", "力量 ▲ 12", theme.good}, Entry{"BadText", "防御 ▼ 3", theme.bad}})
        add_label(*box, e.name, e.text)->set_font_color(e.color);
    Label* wrapped = add_label(*box, "WrappedText",
                               "自动换行：妖物倒下时会留下金币、材料，偶尔还有一件好装备。"
                               "累了就看看四周：铁匠铺、技能、伙伴……每一样都能让你更强。");
    // The two literals join into one string without a line break in it, so each break that is seen
    // comes from the wrapping.
    wrapped->set_autowrap(true);
}

void add_rich_text(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "RichTextSection", "富文本", "居中与着色，装备说明用它");
    // The colours are written into the tags as hex values, so unlike the other samples this one
    // does not follow a changed theme. The line breaks in the string part the rows of the
    // description.
    add<engine::RichTextLabel>(
        *box, "ItemDescription",
        std::make_unique<engine::RichTextLabel>("[center][color=#C3A438]传奇 · 破晓长剑[/color][/center]\n"
                                                "伤害 [color=#FDF1D3]+128[/color]\n"
                                                "暴击率 [color=#7CC36A]+3.00%[/color]\n"
                                                "攻击速度 [color=#D9534F]-5.00%[/color]\n"
                                                "[color=#B8B09A]“剑锋所指，晨光自来。”[/color]"));
}

void add_panels(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "PanelsSection", "面板");
    const engine::Theme& theme = box->get_theme();
    HBoxContainer* row = add_row(*box, "PanelRow");
    struct Entry {
        const char* name;
        const char* text;
        engine::PanelStyle style;
    };
    for (const Entry& e : {Entry{"PlainPanel", "面板", engine::PanelStyle::PANEL},
                           Entry{"RaisedPanel", "凸起", engine::PanelStyle::RAISED},
                           Entry{"FieldPanel", "凹槽", engine::PanelStyle::FIELD}}) {
        auto* panel = add<engine::Panel>(*row, e.name);
        panel->set_panel_style(e.style);
        // The width is left at 0 because EXPAND_FILL shares the row among the three panels; only
        // the height needs a floor.
        panel->set_custom_minimum_size({0, 150});
        panel->set_h_size_flags(flags::EXPAND_FILL);
        Label* label = add_label(*panel, std::string(e.name) + "Label", e.text);
        // The label is placed by anchors in the middle of the panel. Growing in both directions
        // keeps it centred whatever the length of its text; with growth to one side it would start
        // at the centre and hang off it.
        label->set_anchors_preset(engine::LayoutPreset::CENTER);
        label->set_grow_horizontal(engine::GrowDirection::BOTH);
        label->set_grow_vertical(engine::GrowDirection::BOTH);
    }
    // What a popup lays over the screen: the page on the left as it is, on the right under the 60 % dim.
    add_caption(*box, "DimCaption", "弹窗遮罩：60% 黑色压暗背后的画面");
    auto* scene = add<engine::Control>(*box, "DimSample");
    scene->set_custom_minimum_size({0, 200});
    // The cover picture is scaled until it fills the frame and keeps its aspect, so it can reach
    // past the edges. Without clipping it would paint over the neighbouring controls.
    scene->set_clip_contents(true);
    auto* cover = add<engine::TextureRect>(*scene, "DimSampleCover");
    cover->set_texture("Assets/UI/Texture/PrimeAccessCover.png");
    cover->set_expand(true);
    cover->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_COVERED);
    cover->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // Added after the cover, so that it is drawn on top of it.
    auto* dim = add<engine::ColorRect>(*scene, "DimSampleDim", std::make_unique<engine::ColorRect>(theme.dim));
    dim->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    // The preset sets all four anchors, so the left one is moved afterwards: from 0.5 to the right
    // edge, the dim covers half of the picture.
    dim->set_anchor_left(0.5);
}

void add_scroll_list(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "ScrollSection", "滚动列表", "滚轮或拖动；排行榜的前二十名");
    auto* scroll = add<engine::ScrollContainer>(*box, "RankingList");
    // The list has to be taller than this window for scrolling to show. The nineteen gaps of 8
    // take 152 already, so the twenty rows need little more than 12 each to pass 400.
    scroll->set_custom_minimum_size({0, 400});
    auto* list = add<VBoxContainer>(*scroll, "RankingRows");
    list->set_separation(8);
    // The size is spelled out, so removing a name without lowering the 20 would leave a null
    // pointer at the end, which the loop would try to turn into a string.
    static constexpr std::array<const char*, 20> NAMES{
        "逍遥散人", "青云剑客", "踏雪无痕", "夜行者", "云中君", "孤城",     "长风破浪", "墨染", "白衣卿相", "听雨",
        "剑心",     "归去来",   "南山客",   "星河",   "不语",   "一叶知秋", "寒江雪",   "浮生", "千山",     "故人"};
    const engine::Theme& theme = box->get_theme();
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        // Counted from 1, so that the number in the node name is the rank on show: index 0 becomes
        // RankingRow1.
        const std::string id = "RankingRow" + std::to_string(i + 1);
        HBoxContainer* row = add_row(*list, id);
        Label* rank = add_label(*row, id + "Rank", "第 " + std::to_string(i + 1) + " 名");
        rank->set_custom_minimum_size({CAPTION_WIDTH, 0});
        // Indices 0, 1 and 2, the first three ranks, are gold.
        rank->set_font_color(i < 3 ? theme.gold : theme.text_dim);
        // The name takes the spare width and so pushes the score to the right edge of the row.
        add_label(*row, id + "Name", NAMES[i])->set_h_size_flags(flags::EXPAND_FILL);
        // Dividing by the rank makes the scores fall from row to row, as a ranking must: 98765432
        // for the first, 49382716 for the second, about 4938272 for the twentieth.
        const double score = 98765432.0 / double(i + 1);
        add_label(*row, id + "Score", engine::format_big_number(score))->set_align(engine::TextAlign::RIGHT);
    }
}

// A page of a tab container, a gap below the tabs.
engine::MarginContainer* add_tab_page(engine::TabContainer& tabs, const std::string& name) {
    auto* page = add<engine::MarginContainer>(tabs, name);
    // The gap is a margin inside the page, so each page made here starts at the same distance from
    // the tabs.
    page->set_margin_top(tabs.get_theme().gap);
    return page;
}

// Builds a tab container inside the gallery's own page, with a bag grid, an empty repository and a
// recycling list. The order in which add_tab_page is called fixes the index of each tab.
void add_tabs(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "TabsSection", "标签页");
    auto* tabs = add<engine::TabContainer>(*box, "InnerTabs");
    // The index of the new tab is not needed; changing tabs sounds like pressing a button.
    tabs->tab_changed.connect(*tabs, [](int) { play_interface_click(); });
    // A bag with a few pieces in it and room for more.
    auto* bag = add<engine::GridContainer>(*add_tab_page(*tabs, "BagTab"), "BagGrid");
    // Ten pieces in five columns give two rows, the first with five pictures and the second with
    // one picture and four empty cells.
    bag->set_columns(5);
    // A null picture marks an empty cell. Its quality is then a mere filler, since the loop reads
    // the quality only when there is a picture.
    struct Piece {
        const char* picture;
        Const::EQUIPMENT_QUALITY quality;
    };
    const std::array<Piece, 10> pieces{{{"Assets/Texture/Icons/Sword/Sword3.png", Const::EQUIPMENT_QUALITY::GOLD},
                                        {"Assets/Texture/Icons/头盔/2.png", Const::EQUIPMENT_QUALITY::DEEP_YELLOW},
                                        {"Assets/Texture/Icons/Bows/Bow2.png", Const::EQUIPMENT_QUALITY::YELLOW},
                                        {"Assets/Texture/Icons/戒指/4.png", Const::EQUIPMENT_QUALITY::BLUE},
                                        {"Assets/Texture/Icons/靴子/1.png", Const::EQUIPMENT_QUALITY::NORMAL},
                                        {"Assets/Texture/Icons/胸甲/3.png", Const::EQUIPMENT_QUALITY::BLUE},
                                        {nullptr, {}},
                                        {nullptr, {}},
                                        {nullptr, {}},
                                        {nullptr, {}}}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Both arguments hang on the picture: with one, the cell gets the background of its
        // quality; without one, it gets EMPTY_CELL and an empty string, at which add_item_cell
        // stops after the background.
        Control* cell = add_item_cell(*bag, "BagCell" + std::to_string(i + 1),
                                      p.picture ? std::string(quality_background(p.quality)) : EMPTY_CELL,
                                      p.picture ? p.picture : "", SMALL_CELL);
        // Replaces the flag that add_item_cell has set. EXPAND lets the columns share the width of
        // the grid, while the cell itself keeps its 140 in the middle of its column.
        cell->set_h_size_flags(flags::EXPAND | flags::SHRINK_CENTER);
    }
    auto* repo = add<VBoxContainer>(*add_tab_page(*tabs, "RepositoryTab"), "RepositoryColumn");
    add_caption(*repo, "RepositoryEmpty", "仓库里还什么都没有。");
    auto* recycle = add<VBoxContainer>(*add_tab_page(*tabs, "RecycleTab"), "RecycleColumn");
    // The counter is cast to the quality, so the boxes depend on the numeric order of the enum:
    // its values 0, 1 and 2 get a box each, and the number goes into the node name too.
    for (int q = 0; q < 3; ++q) {
        const std::string word(quality_word(static_cast<Const::EQUIPMENT_QUALITY>(q)));
        auto* check = add<engine::CheckBox>(*recycle, "RecycleCheck" + std::to_string(q),
                                            std::make_unique<engine::CheckBox>("自动回收" + word + "装备"));
        // Only the box for quality 0 starts ticked.
        check->set_button_pressed(q == 0);
        clicks(*check);
    }
    int index = 0;
    // Titles go by index, so they are set once all three pages exist and must stand in the order
    // in which the pages were added.
    for (const char* title : {"背包", "仓库", "回收"}) tabs->set_tab_title(index++, title);
}

// The theme's palette as a grid of swatches: colour, name and hex value.
void add_palette(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "PaletteSection", "网格与色板");
    const engine::Theme& theme = box->get_theme();
    auto* grid = add<engine::GridContainer>(*box, "PaletteGrid");
    grid->set_columns(3);
    struct Swatch {
        std::string text;
        Color color;
    };
    // Twelve fixed colours come first, then one for each quality of the theme, then the dim. With
    // five qualities that makes 18 swatches, six full rows of three.
    std::vector<Swatch> swatches{
        {"背景", theme.background}, {"面板", theme.panel},           {"凸起", theme.panel_raised},
        {"金色", theme.gold},       {"金色悬停", theme.gold_hover},  {"正文", theme.text},
        {"次要", theme.text_dim},   {"不可用", theme.text_disabled}, {"生命", theme.health},
        {"魔法", theme.magic},      {"经验", theme.experience},      {"暴击", theme.critical}};
    // The same q is the index into the theme's colours and the value cast to the enum, so both
    // must be in the same order or a colour would get the wrong name.
    for (std::size_t q = 0; q < theme.qualities.size(); ++q)
        swatches.push_back(
            {std::string(quality_word(static_cast<Const::EQUIPMENT_QUALITY>(q))) + "品质", theme.qualities[q]});
    swatches.push_back({"弹窗遮罩", theme.dim});
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const std::string id = "Swatch" + std::to_string(i + 1);
        HBoxContainer* cell = add_row(*grid, id);
        // Lets the three columns share the width, so that the chips stand in line below each
        // other.
        cell->set_h_size_flags(flags::EXPAND_FILL);
        // Trimmed like a panel, so that the colours of the panels themselves still show their edge.
        auto* chip = add<engine::Panel>(*cell, id + "Chip");
        // Overrides the fill alone; no border is set here, so the trim remains the panel's own.
        chip->set_fill_color(swatches[i].color);
        chip->set_corner_radius(theme.cell_radius);
        chip->set_custom_minimum_size({64, 64});
        chip->set_v_size_flags(flags::SHRINK_CENTER);
        auto* words = add<VBoxContainer>(*cell, id + "Words");
        words->set_separation(0);
        add_label(*words, id + "Name", swatches[i].text, engine::TextRole::SMALL);
        // The hex text is made from the very colour that fills the chip, so the two cannot drift
        // apart.
        add_caption(*words, id + "Hex", swatches[i].color.to_hex());
    }
}

}  // namespace

// The calls run in the order in which the sections stand on the page, since each one appends to
// the same column.
std::unique_ptr<engine::Control> build_controls_page() {
    Page page = make_page("ControlsPage");
    VBoxContainer& column = *page.column;
    add_buttons(column);
    add_picture_buttons(column);
    add_toggles(column);
    add_slider(column);
    add_bars(column);
    add_fields(column);
    add_labels(column);
    add_rich_text(column);
    add_panels(column);
    add_scroll_list(column);
    add_tabs(column);
    add_palette(column);
    // The root is a member of a local, which a return does not move by itself, so the move is
    // written out. The column pointer ends with this function; the nodes live on under the root.
    return std::move(page.root);
}

}  // namespace game::gallery
