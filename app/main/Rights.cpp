#include "app/main/Rights.h"

#include <QHash>
#include <map>

namespace zarv::app {

namespace {

constexpr int kNone = -1;

// A data area's rights disable the button of their action on the area's
// toolbars: 添加 新增 (1), 查看 查询 (2), 修改 (3), 报表 导出 (4), 删除 (5).
struct AreaRights {
    const char* toolbars[2];
    int add, view, modify, report, remove;
};

const AreaRights kAreas[] = {
    {{"Toolbar4"}, 0, 1, 2, 3, 4},                    // 服务网络
    {{"Toolbar3"}, 9, 8, 7, 6, 5},                    // 员工信息
    {{"Toolbar5"}, 14, 13, 12, 11, 10},               // 汽修厂信息
    {{"Toolbar7"}, 19, 18, 17, 16, 15},               // 保险公司信息
    {{"Toolbar8"}, 24, 23, 22, 21, 20},               // 零部件商信息
    {{"Toolbar20", "Toolbar21"}, 29, 28, 27, 26, 25}, // 客户信息
    {{"Toolbar11"}, kNone, 34, 33, 32, 31},           // 在租车辆
    {{"Toolbar10"}, kNone, 38, 37, 36, 35},           // 租车合同记录
    {{"Toolbar12", "Toolbar26"}, kNone, 39, 42, 41, kNone},  // 预定车辆
    {{"Toolbar27"}, kNone, 64, kNone, 65, kNone},     // 租金费用支付信息
    {{"Toolbar28"}, 69, 70, 71, 72, 73},              // 管理费信息
    {{"Toolbar14"}, 78, 77, 76, 75, 74},              // 加油记录
    {{"Toolbar9"}, 83, 79, 80, 81, 82},               // 车辆信息
    {{"Toolbar2"}, 84, 88, 87, 86, 85},               // 退营车辆
    {{"Toolbar15"}, 93, 89, 90, 91, 92},              // 维修记录
    {{"Toolbar16"}, 98, 94, 95, 96, 97},              // 保险记录
    {{"Toolbar17"}, 103, 99, 100, 101, 102},          // 其它费用记录
    {{"Toolbar18", "Toolbar19"}, 108, 104, 105, 106, 107},  // 事故救援记录
    {{"Toolbar29"}, 113, 109, 110, 111, 112},         // 交通违章记录
    {{"Toolbar30"}, 114, 118, 117, 116, 115},         // 客户咨询信息
    {{"Toolbar22"}, 124, 128, 127, 126, 125},         // 救援信息
    {{"Toolbar23"}, 129, 133, 132, 131, 130},         // 投诉信息
    {{"Toolbar25"}, kNone, 138, 139, 140, kNone},     // 欠费信息
    {{"Toolbar6"}, 143, 144, 145, 146, 147},          // 汽车销售商信息
    {{"Toolbar24"}, 142, 134, 135, 136, 137},         // 黑名单 (解除 is its 删除)
};

// The other bindings, after the area buttons. Every right governs exactly the
// commands of its own action: the blacklist's 添加 its add commands, 查看 its
// search; the transfer rights the buttons of their actions; 单车效益 only its
// own button.
struct Binding {
    int right;
    QStringList commands;
};

const QList<Binding>& kBindings() {
    static const QList<Binding> t = {
        {40, {"Toolbar12.Buttons(5)", "Toolbar26.Buttons(5)"}},  // 预定车辆: 生效
        {43, {"Toolbar12.Buttons(6)", "Toolbar26.Buttons(6)"}},  // 预定车辆: 取消
        {78, {"mnuYW(6)", "Toolbar1.Buttons(6)"}},
        {93, {"mnuYW(7)", "mnuYW(8)", "Toolbar1.Buttons(7)", "Toolbar1.Buttons(8)"}},
        {98, {"mnuYW(9)"}},
        {103, {"mnuYW(11)", "Toolbar1.Buttons(9)"}},
        {108, {"mnuYW(10)"}},
        {142, {"mnuYW(21)"}},                       // 黑名单: 添加
        // 调配信息 on the transfer toolbar (新增 查询 修改 导出 生效 取消 删除)
        {51, {"Toolbar13.Buttons(2)"}},             // 查看
        {50, {"Toolbar13.Buttons(4)"}},             // 报表
        {49, {"Toolbar13.Buttons(5)"}},             // 完成
        {48, {"Toolbar13.Buttons(6)"}},             // 取消
        {30, {"Toolbar13.Buttons(7)"}},             // 删除
        // 业务受理
        {44, {"Toolbar1.Buttons(1)", "mnuYW(1)"}},  // 预定
        {45, {"Toolbar1.Buttons(4)", "mnuYW(4)"}},  // 还车
        {46, {"Toolbar1.Buttons(3)", "mnuYW(3)"}},  // 续租
        {47, {"Toolbar1.Buttons(2)", "mnuYW(2)"}},  // 租车
        {61, {"Toolbar1.Buttons(5)"}},              // 换车
        // 业务设置
        {52, {"mnuYW(26)", "JFZHL"}},
        {53, {"mnuSyst(3)"}},
        {54, {"mnuSyst(2)"}},
        {55, {"Toolbar1.Buttons(13)", "Toolbar1.Buttons(14)", "Toolbar1.Buttons(15)", "mnuAnYunYing(1)",
              "mnuAnYunYing(2)", "mnuAnYunYing(3)"}},
        {56, {"mnuYW(16)", "mnuYW(23)", "mnuYW(24)", "mnuMove"}},
        {57, {"mnuConDriverFee"}},
        {58, {"mnuConVeMo"}},
        {59, {"mnuConVeFee", "mnuYJ"}},  // the e-police deposit is a settlement charge
        {60, {"mnuConEmStatus"}},
        {62, {"mnuWDXS"}},
        {63, {"SL"}},
        {66, {"Toolbar1.Buttons(11)"}},
        {67, {"Toolbar1.Buttons(10)"}},
        {68, {"JFZHL"}},
        {141, {"mnuTiS(1)", "mnuTiS(2)", "mnuTiS(3)", "mnuTiS(4)", "mnuTiS(5)", "mnuTiS(6)", "mnuTiS(7)", "mnuTiS(8)",
               "mnuTiS(9)", "mnuTiS(10)", "mnuTiS(11)", "mnuTiS(12)"}},
    };
    return t;
}

const std::map<int, QStringList>& table() {
    static const std::map<int, QStringList> t = [] {
        std::map<int, QStringList> out;
        for (const AreaRights& a : kAreas) {
            const int byButton[] = {a.add, a.view, a.modify, a.report, a.remove};
            for (int b = 0; b < 5; ++b) {
                if (byButton[b] == kNone) continue;
                for (const char* tb : a.toolbars)
                    if (tb) out[byButton[b]] << QStringLiteral("%1.Buttons(%2)").arg(QLatin1String(tb)).arg(b + 1);
            }
        }
        for (const Binding& b : kBindings()) out[b.right] << b.commands;
        return out;
    }();
    return t;
}

}  // namespace

const std::vector<const char*>& rightTabs() {
    static const std::vector<const char*> t = {"基础信息", "业务信息", "车辆管理", "客户管理", "风险控制", "客户服务"};
    return t;
}

const std::vector<RightGroup>& rightGroups() {
    static const std::vector<RightGroup> t = {
        {"基础信息", "服务网络", {{0, "添加"}, {1, "查看"}, {2, "修改"}, {3, "报表"}, {4, "删除"}}},
        {"基础信息", "员工信息", {{5, "删除"}, {6, "报表"}, {7, "修改"}, {8, "查看"}, {9, "添加"}}},
        {"基础信息", "汽修厂信息", {{10, "删除"}, {11, "报表"}, {12, "修改"}, {13, "查看"}, {14, "添加"}}},
        {"基础信息", "保险公司信息", {{15, "删除"}, {16, "报表"}, {17, "修改"}, {18, "查看"}, {19, "添加"}}},
        {"基础信息", "零部件商信息", {{20, "删除"}, {21, "报表"}, {22, "修改"}, {23, "查看"}, {24, "添加"}}},
        {"基础信息", "汽车销售商信息", {{143, "添加"}, {144, "查看"}, {145, "修改"}, {146, "报表"}, {147, "删除"}}},
        {"客户管理", "客户信息", {{25, "删除"}, {26, "报表"}, {27, "修改"}, {28, "查看"}, {29, "添加"}}},
        {"车辆管理", "调配信息", {{30, "删除"}, {48, "取消"}, {49, "完成"}, {50, "报表"}, {51, "查看"}}},
        {"业务信息", "在租车辆", {{31, "删除"}, {32, "报表"}, {33, "修改"}, {34, "查看"}}},
        {"业务信息", "租车合同记录", {{35, "删除"}, {36, "报表"}, {37, "修改"}, {38, "查看"}}},
        {"业务信息", "预定车辆", {{39, "查看"}, {40, "生效"}, {41, "报表"}, {42, "修改"}, {43, "取消"}}},
        {"业务信息", "业务受理", {{44, "预定"}, {45, "还车"}, {46, "续租"}, {47, "租车"}, {61, "换车"}}},
        {"业务信息", "业务设置",
         {{52, "积分管理"}, {53, "备份与还原"}, {54, "权限设置"}, {55, "运营分析"}, {56, "车辆调配"},
          {57, "司机费用调整"}, {58, "车辆类型维护"}, {59, "车辆费用调整"}, {60, "员工状态设置"},
          {62, "服务网络系数维护"}, {63, "税率设置"}, {66, "单车效益"}, {67, "单车毛利"}, {68, "积分转换率"},
          {141, "系统提醒"}}},
        {"业务信息", "租金费用支付信息", {{64, "查看"}, {65, "报表"}}},
        {"业务信息", "管理费信息", {{69, "添加"}, {70, "查看"}, {71, "修改"}, {72, "报表"}, {73, "删除"}}},
        {"车辆管理", "加油记录", {{74, "删除"}, {75, "报表"}, {76, "修改"}, {77, "查看"}, {78, "添加"}}},
        {"车辆管理", "车辆信息", {{79, "查看"}, {80, "修改"}, {81, "报表"}, {82, "删除"}, {83, "添加"}}},
        {"车辆管理", "退营车辆", {{84, "添加"}, {85, "删除"}, {86, "报表"}, {87, "修改"}, {88, "查看"}}},
        {"车辆管理", "维修记录", {{89, "查看"}, {90, "修改"}, {91, "报表"}, {92, "删除"}, {93, "添加"}}},
        {"车辆管理", "保险记录", {{94, "查看"}, {95, "修改"}, {96, "报表"}, {97, "删除"}, {98, "添加"}}},
        {"车辆管理", "其它费用记录", {{99, "查看"}, {100, "修改"}, {101, "报表"}, {102, "删除"}, {103, "添加"}}},
        {"车辆管理", "事故救援记录", {{104, "查看"}, {105, "修改"}, {106, "报表"}, {107, "删除"}, {108, "添加"}}},
        {"车辆管理", "交通违章记录", {{109, "查看"}, {110, "修改"}, {111, "报表"}, {112, "删除"}, {113, "添加"}}},
        {"客户服务", "客户咨询信息", {{114, "添加"}, {115, "删除"}, {116, "报表"}, {117, "修改"}, {118, "查看"}}},
        {"客户服务", "预定信息", {{119, "添加"}, {120, "删除"}, {121, "报表"}, {122, "修改"}, {123, "查看"}}},
        {"客户服务", "救援信息", {{124, "添加"}, {125, "删除"}, {126, "报表"}, {127, "修改"}, {128, "查看"}}},
        {"客户服务", "投诉信息", {{129, "添加"}, {130, "删除"}, {131, "报表"}, {132, "修改"}, {133, "查看"}}},
        {"风险控制", "黑名单", {{134, "查看"}, {135, "修改"}, {136, "报表"}, {137, "解除"}, {142, "添加"}}},
        {"风险控制", "欠费信息", {{138, "查看"}, {139, "修改"}, {140, "报表"}}},
    };
    return t;
}

QStringList commandsOfRight(int right) {
    const auto it = table().find(right);
    return it == table().end() ? QStringList() : it->second;
}

QStringList boundCommands() {
    QStringList out;
    for (const auto& [right, commands] : table())
        for (const QString& c : commands)
            if (!out.contains(c)) out << c;
    return out;
}

}  // namespace zarv::app
