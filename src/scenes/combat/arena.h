#pragma once

#include "scenes/combat/site_fight.h"

/// The arena: an endless fight, whose kills add up to one reward item.
class F_竞技场 : public SiteFight {
 public:
  /// The loaded scene's controller, if it is an arena.
  static engine::Ref<F_竞技场> Instance() { return FPS_Scene::Instance().As<F_竞技场>(); }

  /// Start running the arena.
  void f_开始运行竞技场();
  void f_结算() override;

 private:
  void OnFirstFrame() override;
  void f_显示信息() const override;
  engine::Routine Leave() override;
  engine::Routine SpawnForever();
  void PayReward() const;
};
