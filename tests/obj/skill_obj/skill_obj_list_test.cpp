// The skill object list and factory: object-less skills, refusals, the kind chosen per
// skill, completion (once) and reset; the placeholder paths of the one-picture skill
// and of the sprite-per-target skills; and a picture of skill objects on the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

#include "contents/skill/logic/skill_manager.h"
#include "obj/skill_obj/item/type_each/skill_obj_attack_gun_all.h"
#include "obj/skill_obj/item/type_each/skill_obj_dragons_claw.h"
#include "obj/skill_obj/item/type_each/skill_obj_each.h"
#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/skill_obj/item/type_each/skill_obj_pink_flare.h"
#include "obj/skill_obj/item/type_each/skill_obj_pink_flare_all.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_bomb.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_each_sprite_data.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_fireball_each.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_ironball.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_thunder.h"
#include "obj/skill_obj/item/type_etc/skill_obj_bolteron_giant.h"
#include "obj/skill_obj/item/type_etc/skill_obj_dragon_fire.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_blue.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line_side.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_side.h"
#include "obj/skill_obj/item/type_etc/skill_obj_kenji.h"
#include "obj/skill_obj/item/type_etc/skill_obj_lavien.h"
#include "obj/skill_obj/item/type_etc/skill_obj_lilly.h"
#include "obj/skill_obj/item/type_etc/skill_obj_tarak.h"
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black.h"
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black_trial.h"
#include "obj/skill_obj/item/type_one/skill_obj_one.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_arrow_rain.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_fire_line.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_poison_wind.h"
#include "obj/skill_obj/item/type_one_sprite/skill_obj_spear_rain.h"
#include "obj/skill_obj/skill_obj_abstract.h"
#include "obj/skill_obj/skill_obj_factory.h"
#include "obj/skill_obj/skill_obj_fixture.h"
#include "obj/unit/skill_record/skill_data.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_renderer.h"
#include "platform/display/movie_clip.h"
#include "platform/display/quad.h"
#include "ui/gpu/decoration.h"

using namespace bullet_test;
using battle_units_test::fixture_unit;
namespace it = vesk::obj::skill_obj::item;

namespace {

// Far above the damage dealt in these tests, so no unit dies and every hit shows as a plain
// difference in hp.
constexpr double UNIT_HP = 100000;

// One player-side caster at x 200 and two opponents at 600 and 800. Tests either cast through the
// manager, so that the list owns the object, or build one with the factory; in the second case no
// list cleans up and they dispose of it themselves.
class skill_obj_list_test : public skill_obj_fixture {
 protected:
  void SetUp() override {
    skill_obj_fixture::SetUp();
    a_ = loose(0, 1, 1, {.hp = UNIT_HP}, 200);
    b_ = loose(2, 2, 2, {.hp = UNIT_HP}, 600);
    c_ = loose(2, 3, 2, {.hp = UNIT_HP}, 800);
  }
  // The skill's table row, which the factory needs beside the launch record. The tests read the
  // object type, show type and position from it to confirm what a case relies on before checking
  // the result.
  static std::shared_ptr<::vesk::obj::unit::skill_record::skill_data> row(int in_skill) {
    return vesk::contents::skill::logic::skill_manager::getInstance().get_data(in_skill);
  }
  std::shared_ptr<fixture_unit> a_, b_, c_;
};

}  // namespace

TEST_F(skill_obj_list_test, skills_without_an_object_resolve_at_once_and_unknown_ones_make_nothing) {
  // Confirms the premise: -1 marks a skill without an object. The list still answers true for it,
  // stays empty, and lets the hit through, which takes 30 from b.
  ASSERT_EQ(row(27)->object_type(), -1);
  ASSERT_TRUE(cast(27, a_, {b_}, fixed(27, 30)));
  EXPECT_EQ(made_, std::vector<bool>{true});
  EXPECT_TRUE(skills_->obj_vec().empty());
  run(20);
  EXPECT_DOUBLE_EQ(b_->hp(), UNIT_HP - 30);

  // The cast itself succeeds, since the manager only announces the skill; the refusal is the
  // list's answer, kept in made_. The hp checked at the end is still the one after the first cast,
  // so the unknown skill did no damage.
  ASSERT_TRUE(cast(999, a_, {b_}, fixed(27, 30)));
  EXPECT_EQ(made_.back(), false);
  EXPECT_FALSE(skills_->make_item(nullptr, effect_scene_));
  run(20);
  EXPECT_DOUBLE_EQ(b_->hp(), UNIT_HP - 30);
}

TEST_F(skill_obj_list_test, the_factory_picks_the_kind_by_index_then_by_show_type) {
  const vs::skill_obj_factory factory;
  struct kind {
    int skill;
    std::type_index type;
  };
  // Some kinds serve two skills: 8 and 12 share the pink flare, 20 and 101 the black thunder. A
  // new special kind needs its row here, or a fallback to the show type would go unnoticed.
  const kind kinds[] = {
      {0, typeid(it::type_one_particle::skill_obj_poison_wind)},
      {5, typeid(it::type_each::skill_obj_dragons_claw)},
      {8, typeid(it::type_each::skill_obj_pink_flare)},
      {10, typeid(it::type_etc::skill_obj_fireball)},
      {12, typeid(it::type_each::skill_obj_pink_flare)},
      {20, typeid(it::type_etc::skill_obj_thunder_black)},
      {21, typeid(it::type_each::skill_obj_attack_gun_all)},
      {37, typeid(it::type_etc::skill_obj_dragon_fire)},
      {50, typeid(it::type_each::skill_obj_pink_flare_all)},
      {52, typeid(it::type_etc::skill_obj_fireball_blue)},
      {54, typeid(it::type_etc::skill_obj_kenji)},
      {59, typeid(it::type_one_particle::skill_obj_arrow_rain)},
      {60, typeid(it::type_one_particle::skill_obj_fire_line)},
      {61, typeid(it::type_etc::skill_obj_fireball_line)},
      {67, typeid(it::type_each_sprite::skill_obj_ironball)},
      {70, typeid(it::type_etc::skill_obj_lilly)},
      {71, typeid(it::type_one_sprite::skill_obj_spear_rain)},
      {74, typeid(it::type_each_sprite::skill_obj_bomb)},
      {75, typeid(it::type_etc::skill_obj_tarak)},
      {76, typeid(it::type_etc::skill_obj_lavien)},
      {87, typeid(it::type_each_sprite::skill_obj_thunder)},
      {88, typeid(it::type_each_sprite::skill_obj_fireball_each)},
      {91, typeid(it::type_etc::skill_obj_fireball_line_side)},
      {92, typeid(it::type_etc::skill_obj_fireball_side)},
      {93, typeid(it::type_etc::skill_obj_thunder_black_trial)},
      {101, typeid(it::type_etc::skill_obj_thunder_black)},
      {107, typeid(it::type_etc::skill_obj_bolteron_giant)},
  };
  for (const auto& k : kinds) {
    ASSERT_TRUE(row(k.skill)) << k.skill;
    // No values and an empty target list are enough, as only the choice of the kind is tested and
    // nothing has to land.
    auto record = std::make_shared<const vs::skill_obj_data>(k.skill, nullptr, a_,
                                                             std::make_shared<vs::skill_obj_data::target_list>(), 0, 0);
    auto obj = factory.make(row(k.skill), record, effect_scene_);
    ASSERT_TRUE(obj) << k.skill;
    // Compares the exact type. A dynamic_cast to a base such as skill_obj_each would also accept
    // the kinds derived from it and could not tell them apart.
    EXPECT_EQ(std::type_index(typeid(*obj)), k.type) << k.skill;
    obj->dispose();
  }
  // Without a special kind: by show type (0 one picture, 1 one per target, else none).
  auto record = std::make_shared<const vs::skill_obj_data>(6, nullptr, a_, nullptr, 0, 0);
  ASSERT_EQ(row(6)->show_type(), 0);
  EXPECT_TRUE(dynamic_cast<it::type_one::skill_obj_one*>(factory.make(row(6), record, effect_scene_).get()));
  ASSERT_EQ(row(4)->show_type(), 1);
  // The record is still the one for skill 6, yet the result is the per-target kind: the show type
  // is taken from the row, not from the record's index.
  EXPECT_TRUE(dynamic_cast<it::type_each::skill_obj_each*>(factory.make(row(4), record, effect_scene_).get()));
  // Either argument missing gives no object instead of a half-built one.
  EXPECT_FALSE(factory.make(nullptr, record, effect_scene_));
  EXPECT_FALSE(factory.make(row(6), nullptr, effect_scene_));
}

TEST_F(skill_obj_list_test, a_one_picture_skill_on_the_placeholder_armature_hits_at_1s_and_completes_at_2s) {
  ASSERT_TRUE(cast(6, a_, {b_, c_}, fixed(6, 30)));
  ASSERT_EQ(skills_->obj_vec().size(), 1u);
  // Without art, the placeholder plays a start of 1 s and then a hit animation of 1 s. The damage
  // comes at the change between the two, so the object outlives its hit by about a second.
  const double hit = time_until_hurt(*b_, UNIT_HP, 3);
  EXPECT_NEAR(hit, 1.0, 0.1);
  EXPECT_EQ(skills_->obj_vec().size(), 1u) << "the hit animation still plays";
  const double done = time_until_done(3);
  // The second wait starts at the hit, so the two are added to get the time since the cast.
  EXPECT_NEAR(hit + done, 2.0, 0.1);
  EXPECT_DOUBLE_EQ(b_->hp(), UNIT_HP - 30);
  EXPECT_DOUBLE_EQ(c_->hp(), UNIT_HP - 30);
  // The object removes its picture itself; a picture left behind would pile up in the shared
  // container with every cast.
  EXPECT_EQ(effect_scene_->num_children(), 0u) << "the picture left its container";
}

TEST_F(skill_obj_list_test, sprite_per_target_skills_hit_every_target_after_the_last_one_picture_clip) {
  for (int skill : {67, 74, 87, 88}) {
    SCOPED_TRACE(skill);
    // The same two units take hits from all four skills in turn, so each turn compares with its
    // own starting hp.
    const double hb = b_->hp(), hc = c_->hp();
    // Made through the factory: the object these skills show, whatever their row's object type says.
    auto record = std::make_shared<const vs::skill_obj_data>(
        skill, fixed(27, 10), a_,
        std::make_shared<vs::skill_obj_data::target_list>(vs::skill_obj_data::target_list{b_, c_}), 0, 0);
    auto obj = vs::skill_obj_factory().make(row(skill), record, effect_scene_);
    ASSERT_TRUE(obj);
    // Completion is listened for on the object itself, because no list is there to take it.
    bool complete = false;
    auto h = vesk::platform::listen(*obj, vs::skill_obj_abstract::EVENT_ANI_COMPLETE,
                                    [&](const vesk::platform::common_event&) { complete = true; });
    auto* each = dynamic_cast<it::type_each_sprite::skill_obj_each_sprite*>(obj.get());
    ASSERT_TRUE(each);
    frame_all();
    // Two targets but one sprite after the first frame: they are added one by one, so the second
    // target gets its sprite on a later frame.
    ASSERT_EQ(each->item_vec().size(), 1u) << "one sprite per frame";
    EXPECT_EQ(each->item_vec()[0]->mc()->num_frames(), 1) << "a one-picture clip without art";
    // The sprite is a child of its target, so it moves with the unit and its position is relative
    // to it.
    EXPECT_EQ(each->item_vec()[0]->mc()->parent(), b_.get());
    // Thirty frames, half a second, are plenty for two one-picture clips; the limit turns a
    // missing completion into a failed check instead of an endless loop.
    for (int i = 0; i < 30 && !complete; ++i) frame_all();
    EXPECT_TRUE(complete);
    run(50);
    EXPECT_DOUBLE_EQ(b_->hp(), hb - 10);
    EXPECT_DOUBLE_EQ(c_->hp(), hc - 10);
    // Made outside the list, so it has to be disposed of here before the next skill puts its
    // sprites on the same units.
    obj->dispose();
  }
}

TEST_F(skill_obj_list_test, the_thunder_is_drawn_black_and_its_lower_edge_below_the_feet) {
  auto record = std::make_shared<const vs::skill_obj_data>(
      87, fixed(27, 1), a_, std::make_shared<vs::skill_obj_data::target_list>(vs::skill_obj_data::target_list{b_}), 0,
      0);
  auto thunder = vs::skill_obj_factory().make(row(87), record, effect_scene_);
  auto bomb = vs::skill_obj_factory().make(row(74), record, effect_scene_);
  // The first sprite of each object appears on the first frame; before that, item_vec() is empty
  // and at(0) would throw.
  frame_all();
  const auto& t = dynamic_cast<it::type_each_sprite::skill_obj_each_sprite&>(*thunder).item_vec().at(0)->mc();
  const auto& bm = dynamic_cast<it::type_each_sprite::skill_obj_each_sprite&>(*bomb).item_vec().at(0)->mc();
  ASSERT_TRUE(t->filter());
  // Pure white goes in and the red channel comes out as 0. The bomb beside it has no filter, so
  // the colouring belongs to the thunder and not to sprite skills in general.
  EXPECT_EQ(t->filter()->apply({1, 1, 1, 1})[0], 0) << "fully black";
  EXPECT_FALSE(bm->filter());
  EXPECT_FLOAT_EQ(t->scale_x(), 3.5f);
  ASSERT_EQ(row(87)->position(), 0);
  // With a unit 60 high and a clip 200 high, y is -(30 + 200 - 100) = -130. The lower edge is then
  // at -130 + 200 = 70, which is -30 + 100, so it does not depend on the clip's height.
  EXPECT_FLOAT_EQ(t->y(), static_cast<float>(-(b_->height() * 0.5 + t->height() - 100)));
  EXPECT_FLOAT_EQ(t->y() + t->height(), static_cast<float>(-b_->height() * 0.5 + 100))
      << "the lower edge 100 px below the anchor";
  EXPECT_FLOAT_EQ(bm->scale_x(), 3);
  thunder->dispose();
  bomb->dispose();
}

TEST_F(skill_obj_list_test, completion_is_taken_once_and_reset_drops_objects_without_their_hits) {
  // Three one-picture objects playing; a reset before their hit points resolves none.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(cast(6, a_, {b_}, fixed(6, 30)));
  ASSERT_EQ(skills_->obj_vec().size(), 3u);
  // Twenty frames are about a third of a second, well before the hit point at 1 s.
  for (int i = 0; i < 20; ++i) frame_all();
  // A shared copy, so the object can still be asked whether it was disposed after the list has let
  // go of it.
  auto first = skills_->obj_vec()[0];
  EXPECT_TRUE(skills_->reset());
  EXPECT_TRUE(skills_->obj_vec().empty());
  EXPECT_TRUE(first->is_disposed());
  // More than three seconds, far past the moment the hits were due; unchanged hp shows that they
  // were dropped and not merely delayed.
  for (int i = 0; i < 200; ++i) frame_all();
  EXPECT_DOUBLE_EQ(b_->hp(), UNIT_HP);

  // Usable again; a second completion from the same object finds nothing.
  ASSERT_TRUE(cast(6, a_, {b_}, fixed(6, 30)));
  auto obj = skills_->obj_vec().at(0);
  ASSERT_TRUE(cast(6, a_, {b_}, fixed(6, 30)));
  // Two objects are playing when the first reports completion, which leaves one. The repeated
  // report must not remove the other, although both show the same skill.
  obj->dispatch_complete();
  EXPECT_EQ(skills_->obj_vec().size(), 1u);
  obj->dispatch_complete();
  EXPECT_EQ(skills_->obj_vec().size(), 1u);
}

TEST_F(skill_obj_list_test, nothing_is_touched_after_the_list_or_the_units_are_gone) {
  ASSERT_TRUE(cast(6, a_, {b_}, fixed(6, 30)));
  ASSERT_TRUE(cast(74, a_, {b_, c_}, fixed(27, 30)));
  ASSERT_TRUE(cast(10, a_, {b_, c_}, fixed(27, 30)));
  frame_all();
  // The units go first, under pictures that sit on them; then the list with its objects.
  b_.reset();
  c_.reset();
  // Seventy frames, about 1.2 s, cover the fireball's hit at 0.6 s and the one-picture hit at 1 s,
  // so both come due while their targets are gone.
  for (int i = 0; i < 70; ++i) frame_all();
  // With the list and then the scene gone, 200 more frames give any timer or listener left over a
  // chance to run.
  skills_.reset();
  effect_scene_.reset();
  for (int i = 0; i < 200; ++i) frame_all();
  // There is no value to compare: the test passes by reaching this point without a crash.
  SUCCEED();
}

TEST_F(skill_obj_list_test, picture_of_skill_objects) {
  auto field = vesk::platform::make_node<vesk::platform::display_object_container>();
  // Children are drawn in the order they are added: the background first, then the units, and the
  // effect scene last so that its pictures cover them.
  field->add_child(vesk::platform::quad::create(1360, 768, 0x203040));
  // The fixture units draw nothing: a body box stands in for each.
  for (const auto& u : {a_, b_, c_}) {
    auto body = vesk::platform::quad::create(40, 60, 0x80A0C0);
    // The unit's origin is at its feet, so a box 40 wide and 60 high is moved by half its width
    // and its full height.
    body->set_position(-20, -60);
    u->add_child(body);
    field->add_child(u);
  }
  field->add_child(effect_scene_);
  ASSERT_TRUE(cast(71, a_, {b_, c_}, fixed(27, 1)));  // spears around the caster
  ASSERT_TRUE(cast(87, a_, {b_}, fixed(27, 1)));      // the black thunder on b
  ASSERT_TRUE(cast(74, a_, {c_}, fixed(27, 1)));      // an explosion on c
  ASSERT_TRUE(cast(6, a_, {b_}, fixed(6, 1)));        // the one picture in the middle
  // The per-target sprites come one a frame and these casts have one target each, so two frames
  // are enough to have them in the picture.
  for (int i = 0; i < 2; ++i) frame_all();
  // The folder may not exist in a fresh build. The test only checks that the picture could be
  // written; its content is for a person to look at.
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(vesk::platform::capture_png(*field, std::string(VESK_BINARY_DIR "/screens/skill_objects.png")));
}

TEST_F(skill_obj_list_test, pictures_are_placed_by_the_rows_offsets_and_the_casters_side) {
  // Casts and waits until the picture is loaded, since its width and height are needed for the
  // expected place. EXPECT is used inside because gtest's ASSERT needs a function returning void;
  // a failed cast to the kind comes back as null.
  auto one_at = [&](int in_skill, const std::shared_ptr<fixture_unit>& in_from) {
    EXPECT_TRUE(cast(in_skill, in_from, {b_}, fixed(27, 1)));
    auto* one = dynamic_cast<it::type_one::skill_obj_one*>(skills_->obj_vec().back().get());
    EXPECT_TRUE(one);
    while (one && !one->deco()->is_loaded()) run(1);
    return one;
  };
  // Sonata: centred, less its offsets (-26, -286).
  auto* sonata = one_at(11, a_);
  ASSERT_TRUE(sonata);
  const double w = sonata->deco()->width(), h = sonata->deco()->height();
  // Subtracting a negative offset moves the picture the other way: less -26 is 26 to the right,
  // and less -286 is 286 down.
  EXPECT_FLOAT_EQ(sonata->deco()->x(), static_cast<float>((1360 - w) / 2 + 26));
  EXPECT_FLOAT_EQ(sonata->deco()->y(), static_cast<float>((768 - h) / 2 + 286));
  // Blizzard: at the opponents' end, by the caster's side for target finding.
  auto* from_left = one_at(6, a_);
  // For a caster on the left the picture ends 100 px short of the right edge: one 400 wide would
  // stand at 1360 - 400 - 100 = 860. For a caster on the right it starts 100 px from the left
  // edge, so the width plays no part.
  EXPECT_FLOAT_EQ(from_left->deco()->x(), static_cast<float>(1360 - from_left->deco()->width() - 100));
  auto* from_right = one_at(6, b_);
  EXPECT_FLOAT_EQ(from_right->deco()->x(), 100);
  // A per-target picture at the bottom position stands offset_y above the feet, whatever the height.
  ASSERT_TRUE(cast(7, a_, {b_}, fixed(27, 1)));
  auto* each = dynamic_cast<it::type_each::skill_obj_each*>(skills_->obj_vec().back().get());
  ASSERT_TRUE(each);
  run(20);
  ASSERT_EQ(each->item_vec().size(), 1u);
  // Relative to the unit, whose feet are at y 0, so a negative value is above them. The unit's
  // height does not enter the sum.
  EXPECT_FLOAT_EQ(each->item_vec()[0]->deco()->y(), -430);
  EXPECT_EQ(each->item_vec()[0]->deco()->parent(), b_.get());
}
