/*
 * Ties the two configuration records to the keys under which a configuration file states their
 * values. The strings must match the keys in the file, and no field here is marked as required.
 */
#include "frontend/configuration/bate_info.h"

#include "engine/reflect/type.h"

using namespace engine;

void Tutorial::Describe(Type<Tutorial>& type) {
  type.Field("title", &Tutorial::title);
  type.Field("http", &Tutorial::http);
}

void BateInfo::Describe(Type<BateInfo>& type) {
  type.Field("m_更新日期", &BateInfo::m_更新日期);
  type.Field("m_开屏公告", &BateInfo::m_开屏公告);
  type.Field("m_QQ群号", &BateInfo::m_QQ群号);
  type.Field("m_QQ群链接", &BateInfo::m_QQ群链接);
  type.Field("m_教程", &BateInfo::m_教程);
  type.Field("m_商店免费刷新时间", &BateInfo::m_商店免费刷新时间);
  type.Field("m_每日广告上限", &BateInfo::m_每日广告上限);
  type.Field("m_开启广告", &BateInfo::m_开启广告);
  type.Field("m_开屏广告", &BateInfo::m_开屏广告);
  type.Field("m_测试模式", &BateInfo::m_测试模式);
  type.Field("m_过渡场景提示语列表", &BateInfo::m_过渡场景提示语列表);
}
