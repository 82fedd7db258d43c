#pragma once

#include <string>
#include <vector>

#include "engine/reflect/describable.h"

/// A link to a guide.
struct Tutorial {
  std::string title;
  std::string http;

  static void Describe(engine::Type<Tutorial>& type);
};

/// The remote configuration: switches and texts that can change without a new build.
struct BateInfo {
  std::string m_更新日期;                         ///< Date of this configuration, as year/month/day.
  std::string m_开屏公告;                         ///< The main menu's announcement.
  std::string m_QQ群号;                           ///< Number of the players' chat group.
  std::string m_QQ群链接;                         ///< Link that joins the chat group.
  std::vector<Tutorial> m_教程;                   ///< Tutorials.
  int m_商店免费刷新时间 = 24;                    ///< Game hours between the shop's free refreshes.
  int m_每日广告上限 = 0;                         ///< Daily cap of advertisements.
  bool m_开启广告 = false;                        ///< Advertisements are on.
  bool m_开屏广告 = false;                        ///< Splash advertisement.
  bool m_测试模式 = false;                        ///< The test code may switch the test mode on.
  std::vector<std::string> m_过渡场景提示语列表;  ///< Tips for the loading screen.

  static void Describe(engine::Type<BateInfo>& type);
};
