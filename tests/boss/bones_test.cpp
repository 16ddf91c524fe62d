/*
 * Pins down the geometry, timing and damage of bones: single ones, pairs, rings, arrows, solids,
 * flying bones and the walls built from them. Most tests call a maker, step an exact number of
 * frames and compare the bounds, positions or instances that remain. Damage is measured as the
 * player's loss over a few frames with the soul still or moving. Where a test loops over cases, it
 * clears the previous bones or waits them out, because leftovers would change the next counts.
 */
#include "assets/sounds.h"
#include "battle/fight/battle_menu_fight.h"
#include "target_practice.h"
#include "text/text_typer.h"

namespace {

using Bones = TargetPractice;
using Walls = TargetPractice;
using enum BulletType;

int bone_count() { return all<battle_bullet_bone>().count(); }

// Compares the bounding box of the argument's collision shape with four edges, allowing for
// rounding, and prints the real box on a mismatch.
MATCHER_P4(Covers, left, top, right, bottom, "") {
  const Rect box = Shape(arg).bounds();
  *result_listener << box.left << ", " << box.top << " to " << box.right << ", " << box.bottom;
  return nearly_equal(box.left, left) && nearly_equal(box.top, top) &&
         nearly_equal(box.right, right) && nearly_equal(box.bottom, bottom);
}

TEST_F(Bones, HurtFromTheirEdgeToTheirTipAtEveryLength) {
  for (const bool point : {false, true}) {
    for (const double length : {0, 20, 300}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", point " << point);
      const Bone bone{.x = 200, .y = 280, .length = length, .point = point};
      auto& bottom = Battle_MakeBoneBottom(bone);
      auto& top = Battle_MakeBoneTop(bone);
      auto& left = Battle_MakeBoneLeft(bone);
      auto& right = Battle_MakeBoneRight(bone);
      run();
      // The edge makers ignore the coordinate across their edge, here y. A length of 20 covers 355
      // to 385: the tip stands 20 px inside 375 and the foot 10 px outside it. Even at length 0
      // those 10 px remain.
      EXPECT_THAT(bottom, Covers(196, 375 - length, 204, 385));
      EXPECT_THAT(top, Covers(196, 255, 204, 265 + length));
      EXPECT_THAT(left, Covers(160, 276, 170 + length, 284));
      EXPECT_THAT(right, Covers(470 - length, 276, 480, 284));
    }
  }
}

TEST_F(Bones, PairsLeaveAnOpeningAndMoveAlongTheirEdges) {
  const auto [top, bottom] = Battle_MakeBoneTwoV({.x = 200, .y = 300, .speed = 4, .gap = 30});
  const auto [left, right] = Battle_MakeBoneTwoH({.x = 250, .y = 270, .speed = 2, .gap = 30});
  run();
  // The tips end at 280 and 320, 20 px either side of y 300, so a gap of 30 opens 40 px. One frame
  // at speed 4 has moved the centre from 200 to 204.
  EXPECT_THAT(*top, Covers(200, 255, 208, 280));
  EXPECT_THAT(*bottom, Covers(200, 320, 208, 385));
  EXPECT_THAT(*left, Covers(160, 268, 230, 276));
  EXPECT_THAT(*right, Covers(270, 268, 480, 276));
}

TEST_F(Bones, MarkupMakesThemFromTheMakersArgumentsInOrder) {
  // After the edge maker's own: auto destroy, duration, follow, follow board, follow angle, point.
  const std::string anchored = " 0 -1 0 0 0 1";
  TextTyper_Add(0, 0,
                "{script `Battle_MakeBoneBottom` 200 20 0 2 0 0}"
                "{script `Battle_MakeBoneTop` 200 20 0 0 0 0" +
                    anchored +
                    "}"
                    "{script `Battle_MakeBoneTwoV` 200 300 4 0 0 0 30 0 -1 0 0 0 0 0 99}"
                    "{script `Battle_MakeBoneLeft` 280 20 0 0 0}"
                    "{script `Battle_MakeBoneH` 320 320 20 0 0 7 0 0}");
  run();
  std::vector<const battle_bullet_bone*> bones;
  for (const auto& bone : all<battle_bullet_bone>()) bones.push_back(&bone);
  // One bone each from the first two calls and two from the pair; the last two calls must add
  // nothing.
  ASSERT_EQ(bones.size(), 4);
  // The 2 in the first call's list of values arrives as the colour.
  EXPECT_EQ(bones[0]->type, orange);
  EXPECT_EQ(bones[0]->y, 370);
  EXPECT_FALSE(bones[0]->point);
  EXPECT_EQ(bones[1]->y, 255);
  EXPECT_EQ(bones[1]->angle, -90);
  // Typed in the End Step, so not yet moved.
  EXPECT_THAT(*bones[2], Covers(196, 255, 204, 280));
  EXPECT_THAT(*bones[3], Covers(196, 320, 204, 385));
  EXPECT_EQ(bones[3]->hspeed, 4);
  EXPECT_EQ(bones[3]->follow_x, 0);
}

TEST_F(Bones, KeepThePromiseOfTheirColourInEveryFrameOfContact) {
  const struct {
    BulletType type;
    double still, moving;
  } cases[] = {{white, 5, 5}, {blue, 0, 5}, {orange, 5, 0}, {green, 0, 0}, {yellow, 5, 5}};
  for (const auto& [type, still, moving] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // Taken anew for each colour, because damage_in reports 0 for green and only the HP shows that
    // it heals. The colours before green have already cost HP, which leaves room to gain some.
    const double hp = Player_GetHp();
    const Ref bone = Battle_MakeBone({.x = 320, .y = 320, .type = type});
    EXPECT_EQ(damage_in(5), still);
    hold(Key::left);
    EXPECT_EQ(damage_in(5), moving);
    release(Key::left);
    EXPECT_EQ(Player_GetHp() > hp, type == green);
    bone.destroy();
  }
}

TEST_F(Bones, SpareThePlayerAtTheFightPanelButAreStillUsedUp) {
  create<battle_menu_fight>();
  // Contact still counts while the fight panel is up: the disposable bone is spent although it
  // takes no HP.
  Battle_MakeBone({.x = 320, .y = 320}).disposable = true;
  EXPECT_EQ(damage_in(2), 0);
  EXPECT_EQ(bone_count(), 0);
}

TEST_F(Bones, InTheMenuNeverKill) {
  Player_SetHp(3);
  Battle_MakeBone({.x = 320, .y = 320}).menu_hurt = true;
  // Far more frames of contact than 3 HP would last, yet the loss has to stop at 1 and the battle
  // room must stay.
  run(30);
  EXPECT_EQ(Player_GetHp(), 1);
  EXPECT_EQ(Player_GetKR(), 0);
  EXPECT_EQ(scene().room(), room_battle);
}

TEST_F(Bones, LastUntilTheirTimeTheRoomOrTheTurnEnds) {
  Battle_MakeBone({.x = 200, .duration = 10});
  EXPECT_EQ(frames_until_none<battle_bullet_bone>(), 11);

  const Ref kept = Battle_MakeBone({.x = 600, .hspeed = 10});
  const Ref dropped = Battle_MakeBone({.x = 600, .hspeed = 10, .auto_destroy = true});
  // Both bones now stand at 700, beyond the room; only the one with auto_destroy has gone.
  run(10);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);

  Makebonecircle({.number = 3});
  Battle_MakeBoneArrow({});
  Battle_MakeBoneFly({});
  Battle_MakeBone3D({});
  run(2);
  Battle_EndTurn();
  run(2);
  EXPECT_FALSE(any<battle_bullet>());
  // The solid is no battle_bullet itself, so it can outlast the bones that go with the turn.
  EXPECT_TRUE(any<battle_bullet_bone_3d>());
}

TEST_F(Bones, ARingTurnsItsBonesAndCanLeaveThemTheirOwnLength) {
  auto& ring = Makebonecircle(
      {.number = 4, .rot = 45, .x = 320, .y = 320, .size_x = 100, .size_y = 50, .length = 10});
  run(2);
  // A ring of 4 holds five bones: the last closes the circle and lies exactly on the first.
  ASSERT_EQ(ring.bone.size(), 5U);
  // Centred at (320, 270), which is size_y above the middle; bone 1 is centred at (220, 320),
  // size_x to the left. The two sizes are therefore radii.
  EXPECT_THAT(*ring.bone[0], Covers(316, 260, 324, 280));
  EXPECT_THAT(*ring.bone[1], Covers(210, 316, 230, 324));
  EXPECT_EQ(ring.bone[4]->position(), ring.bone[0]->position());

  // Leaves a hole in the ring's list, which the ring's next updates have to pass over.
  ring.bone[2].destroy();
  ring.bone[0]->length = 40;
  // In this mode the ring places its bones but leaves their length alone, so 40 survives. With
  // everything enabled the next frame writes the ring's own 10 back.
  ring.enable = RingControl::placement;
  run();
  EXPECT_EQ(ring.bone[0]->length, 40);
  ring.enable = RingControl::everything;
  run();
  EXPECT_EQ(ring.bone[0]->length, 10);

  ring.destroy();
  // A count of zero or less must make an empty ring. The check below also proves that the
  // destroyed ring took its bones with it.
  for (const int number : {0, -3}) Makebonecircle({.number = number});
  run(2);
  EXPECT_EQ(bone_count(), 0);
}

TEST_F(Bones, AnArrowIsWholeFromItsFirstFrameUntilItHasLeftTheRoom) {
  const Ref arrow = Battle_MakeBoneArrow(
      {.x = 620, .y = 100, .length = 60, .hspeed = 10, .angle = 180, .auto_destroy = true}, 0.5,
      30);
  // Checked before any frame runs, so the maker itself must set the parts: the barbs get 60 * 0.5
  // = 30 and turn 30 degrees either way from 180.
  EXPECT_EQ(arrow->b[0]->length, 60);
  EXPECT_EQ(arrow->b[1]->length, 30);
  EXPECT_EQ(arrow->b[1]->angle, 210);
  EXPECT_EQ(arrow->b[2]->angle, 150);
  // At 680 the arrow still has to exist; six frames later, at 740, all its parts must be gone.
  run(6);
  EXPECT_TRUE(arrow);
  run(6);
  EXPECT_FALSE(any<battle_bullet>());
}

TEST_F(Bones, ASolidHasABoneOnEachEdgeForItsLifetime) {
  using enum SolidShape;
  const std::pair<SolidShape, int> cases[] = {
      {cube, 12}, {tetrahedron, 6}, {double_pyramid, 8}, {dodecahedron, 30}, {icosahedron, 30}};
  for (const auto& [shape, edges] : cases) {
    Battle_MakeBone3D({.shape = shape, .duration = 10});
    // A duration of 10 ends on the tenth frame, so the ninth is the last on which the bones can be
    // counted.
    run(9);
    EXPECT_EQ(bone_count(), edges);
    run();
    EXPECT_EQ(bone_count(), 0);
  }
}

TEST_F(Bones, ASolidTurnsAboutXThenYThenZ) {
  // Flattened to a line along y, which the three turns take to z, to x and back to y.
  Battle_MakeBone3D({.x = 100,
                     .y = 100,
                     .spin = {90, 90, 90},
                     .scale = {0, 100, 0},
                     .shape = SolidShape::double_pyramid});
  run();
  // The bone stands upright at x 100. Turning about Z before Y would leave the line along x, and
  // the bone would lie flat.
  EXPECT_THAT(*first<battle_bullet_bone>(), Covers(96, 120, 104, 180));
}

TEST_F(Bones, AFlyingBoneGlidesWaitsBacksOffAndShoots) {
  const Ref bone =
      Battle_MakeBoneFly({.from = {0, 0, 90}, .to = {100, 100, 0}, .release_delay = 5});
  run(31);
  EXPECT_EQ(bone->position(), (Vec2{100, 100}));
  run(10);
  // It has backed off 27.5 px from 100, against its heading, before it shoots to the right.
  EXPECT_DOUBLE_EQ(bone->x, 72.5);
  run(11);
  EXPECT_FALSE(any<effect_bone_fly>());
  run();
  EXPECT_TRUE(any<effect_bone_fly>());
  run(20);
  EXPECT_EQ(bone->hspeed, 10);
  frames_until_none<battle_bullet_bone_fly>();
  frames_until_none<effect_bone_fly>();
}

TEST_F(Bones, TheTrailShortensWithTheEffectLevel) {
  for (const auto& [level, afterimages] :
       {std::pair{EffectLevel::full, 9}, {EffectLevel::light, 5}, {EffectLevel::none, 0}}) {
    global().effect = level;
    Battle_MakeBoneFly({});
    run(70);
    EXPECT_EQ(all<effect_bone_fly>().count(), afterimages);
    // Lets the bone and its trail run out, so that the next level's count starts from none.
    run(100);
  }
}

TEST_F(Bones, AFlyingBoneHurtsByItsColourAndOnlyDuringATurn) {
  // Start and target are the same point, so the bone stays on the soul while its colour is changed
  // in place.
  auto& bone = Battle_MakeBoneFly({.from = {320, 320}, .to = {320, 320}});
  for (const auto& [color, damage] : {std::pair{FlyColor::white, 2},
                                      {FlyColor::blue, 0},
                                      {FlyColor::orange, 2},
                                      {FlyColor::red, 999}}) {
    bone.color = color;
    EXPECT_EQ(damage_in(1), damage);
  }

  // A fresh game that stands in the menu, so the bone lies on the soul with no turn running.
  launch();
  meet(class_of<battle_enemy>);
  const Placement on_cursor{soul().x, soul().y};
  Battle_MakeBoneFly({.from = on_cursor, .to = on_cursor});
  EXPECT_EQ(damage_in(5), 0);
}

TEST_F(Walls, WarnSlideInStayAndLeave) {
  const struct {
    WallBones (*make)(const BoneWall&);
    std::size_t bones;
    Vec2 hidden, inward;
  } cases[] = {{Battle_MakeBoneWallBottom, 31, {157, 410}, {0, -1}},
               {Battle_MakeBoneWallTop, 31, {157, 230}, {0, 1}},
               {Battle_MakeBoneWallLeft, 13, {135, 255}, {1, 0}},
               {Battle_MakeBoneWallRight, 13, {505, 255}, {-1, 0}}};
  for (const auto& [make, count, hidden, inward] : cases) {
    const WallBones bones = make({.pause = 20, .length = 40, .duration = 10});
    // Distance travelled inwards from the hiding place, which lets all four walls share the same
    // numbers. For the bottom wall, y 370 gives (370 - 410) * -1 = 40.
    const auto reach = [&] { return dot(bones[0]->position() - hidden, inward); };
    ASSERT_EQ(bones.size(), count);
    EXPECT_TRUE(audio().is_playing(snd_exclamation_1));
    EXPECT_EQ(frames_until_none<bone_box>(), 20);
    EXPECT_TRUE(audio().is_playing(snd_bone_out));
    EXPECT_EQ(bones[0]->position(), hidden);
    // The slide in takes 8 frames, and the wall still stands at full reach 18 frames later. By 16
    // frames after that it has withdrawn 40 px beyond where it started, hence the -40.
    run(8);
    EXPECT_EQ(reach(), 40);
    run(18);
    EXPECT_EQ(reach(), 40);
    run(16);
    EXPECT_EQ(reach(), -40);
    EXPECT_EQ(frames_until_none<battle_bullet_bone>(), 13);
  }

  const WallBones lasting = Battle_MakeBoneWallBottom({.length = 40});
  run(300);
  // With no duration given the wall stays out: 410 less its length of 40.
  EXPECT_EQ(lasting[0]->y, 370);
}

TEST_F(Walls, HeldForAgesByMarkupStillLeaveInTheEnd) {
  // The bones' lifetime is the warning, the stay and both slides together.
  TextTyper_Add(0, 0, "{script `Battle_MakeBoneWallBottom` 1e9 40 1e9}");
  run();
  std::vector<int> lifetimes;
  for (const auto& bone : all<battle_bullet_bone>()) lifetimes.push_back(bone.duration);
  // The two waits add up to 2e9, close to the largest 32-bit int, 2147483647. A sum that wrapped
  // below zero would fail here.
  EXPECT_THAT(lifetimes, testing::AllOf(testing::SizeIs(31), testing::Each(testing::Gt(0))));
}

TEST_F(Walls, ThatFollowAreTurnedWithTheArenaFromTheStart) {
  board().angle = 90;
  const WallBones bones = Battle_MakeBoneWallBottom({.pause = 20, .length = 40, .follow = true});
  // The unturned start (157, 410) lies (-163, 90) from the arena's centre at (320, 320). A quarter
  // turn makes that (90, 163), hence (410, 483). It is checked before and after the first frame so
  // that the bones never show unturned.
  EXPECT_EQ(bones[0]->position(), (Vec2{410, 483}));
  run();
  EXPECT_EQ(bones[0]->position(), (Vec2{410, 483}));
  EXPECT_EQ((Vec2{the<bone_box>().xx4, the<bone_box>().yy4}), (Vec2{384, 480}));
  // Frame 28 is the warning of 20 plus the slide of 8, and inwards is now to the left: 410 - 40 =
  // 370.
  run(27);
  EXPECT_EQ(bones[0]->x, 370);
}

TEST_F(Walls, ARoundOneClosesInToItsGap) {
  auto& ring = Battle_MakeBoneWallRound({.gap = 30, .pause = 10, .duration = 5});
  EXPECT_EQ(frames_until_none<bone_box_round>(), 10);
  EXPECT_EQ(damage_in(16), 0);
  EXPECT_EQ(bone_count(), 21);
  // The near end lies at 350, the gap of 30 from the centre at 320, so a soul in the middle is
  // spared.
  EXPECT_THAT(*ring.bone[0], Covers(350, 316, 740, 324));
  run(21);
  EXPECT_EQ(ring.length, 0);

  // The first wall's warning could still be sounding and would spoil the silence check below.
  audio().stop_all();
  Battle_MakeBoneWallRound({.gap = 30, .warn = false});
  EXPECT_FALSE(any<bone_box_round>());
  EXPECT_FALSE(audio().is_playing(snd_exclamation_1));
}

TEST_F(Walls, StripsBlinkOnceAndOutlinesKeepBlinking) {
  auto& strip = create<bone_box>();
  auto& outline = create<battle_bullet_bone_box>();
  // Just long enough for the outline to outlive the third sample, at frame 15.
  outline.duration = 16;
  for (const auto& [of_strip, of_outline] : {std::pair{Color::yellow, Color::yellow},
                                             {Color::red, Color::red},
                                             {Color::red, Color::yellow}}) {
    run(5);
    EXPECT_EQ(strip.color, of_strip);
    EXPECT_EQ(outline.color, of_outline);
  }
  EXPECT_LT(strip.alpha, 0.3);
  // Muted before its end, so the strip runs out at frame 25 without the sound of bones coming out.
  strip.sound = false;
  EXPECT_EQ(frames_until_none<bone_box>(), 10);
  EXPECT_FALSE(audio().is_playing(snd_bone_out));
}

}  // namespace
