#pragma once
// What the policy and accident searches put under their conditions.
#include <functional>

class QBoxLayout;

namespace zarv::app {

class FormDialog;
class PeriodBar;

// The 发生时间 tick (Check1) over its 起 and 至 days (DTPicker1, DTPicker2),
// then 查询 (Command5, the default), which runs `search`, and 取消 (Command6),
// which closes. Returns the period.
PeriodBar* searchPeriod(FormDialog* dialog, QBoxLayout* top, const std::function<void()>& search);

}  // namespace zarv::app
