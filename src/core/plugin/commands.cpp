#include "core/plugin/commands.h"

#include <algorithm>

#include "arrange/arrange.h"
#include "colour/colour.h"
#include "core/plugin/about_window.h"
#include "dieline/dieline.h"
#include "host/application.h"
#include "impose/impose.h"
#include "pages/pages.h"
#include "preflight/preflight.h"
#include "quick/quick.h"
#include "select/select.h"

namespace brisel {
namespace {

constexpr Command Framed(std::wstring_view id, Frame frame, void (*action)(),
                         std::wstring_view tooltip = {}) {
    return {id, action, tooltip, frame};
}

// In the order of the command bar.
constexpr Command kCommandTable[] = {
    {kAboutCommand, OpenAboutSettings},
    {L"快捷功能", OpenQuickPanel, L"常用快捷功能"},
    {L"分色预览", OpenSeparationPreview, L"分色预览功能"},
    {L"角线功能", OpenImpositionMarks, L"拼版、角线功能"},
    {L"替换对象", OpenReplaceObject, L"替换对象功能"},
    {L"选取相同", OpenSelectSame, L"选取相同功能"},
    {L"填充轮廊", OpenFillOutline, L"填充及轮廊功能"},
    {L"一键PS", OpenImageEditorRoundTrip, L"PS修图"},
    {L"替换文本", OpenReplaceText},
    {L"样稿导图", OpenProofExport},
    {L"CTP出版", OpenCtpOutput},
    {L"分布对齐", OpenDistributeAlign},
    {L"轮廊修改", OpenOutlineRepair},
    {L"颜色转换", OpenImageColourConverter, L"图像及颜色转换"},
    {L"个性粘贴", OpenCustomPaste},
    {L"快速复制", OpenQuickCopy},
    {L"页面拆分", OpenPageSplitMerge, L"页面拆分及合并"},
    {L"生成页码", OpenPageNumbering},
    {L"统一尺寸", OpenUniformSize},
    {L"替换颜色", OpenReplaceColour},
    {L"文档颜色", OpenDocumentColourFinder},
    {L"导入文件", OpenImportFiles},
    {L"可变数据", OpenVariableData},
    {L"印前检查", OpenPreflightDialog},
    {L"加出血框", [] { OpenOffsetInput(OffsetMode::BleedFrame); }},
    Framed(L"自动出血", {L"自动出血", Needs::NonGroup, Batch::On}, AutoBleed),
    Framed(L"适合页面", {L"适合页面", Needs::Shape}, FitPage),
    Framed(L"字体转曲", {L"全部转曲", Needs::Document, Batch::On}, AllToCurves),
    Framed(L"条码转曲", {L"OLE条码", Needs::Shape}, BarcodeToCurves),
    Framed(L"指定粘贴", {L"指定粘贴", Needs::Document}, PasteAtPoint),
    Framed(L"一键群组", {L"一键群组", Needs::Document, Batch::On}, GroupPerPage, L"一键群组页面内对象"),
    Framed(L"一键解散", {L"一键解散", Needs::Document, Batch::On}, UngroupPerPage),
    Framed(L"合并图层", {L"合并图层", Needs::Document}, MergeLayers),
    Framed(L"渐变反向", {L"渐变反向", Needs::Document}, ReverseGradient),
    Framed(L"锁定容器", {L"锁定容器", Needs::Document, Batch::On}, LockContainers),
    Framed(L"转四色黑", {L"转四色黑", Needs::Document, Batch::On}, RichBlackToK, L"四色黑转为单黑"),
    Framed(L"自动分页", {L"自动分页", Needs::SeveralObjects}, AutoPaginate,
           L"此功能是不按顺序分页,精确分页请用[页面拆分]的分页功能"),
    Framed(L"统一字体", {L"统一字体", Needs::Text}, UnifyFont, L"以头字符为标准统一字体"),
    Framed(L"锁定对象", {L"锁定对象", Needs::Shape, Batch::On}, LockObjects),
    Framed(L"全部解锁", {L"全部解锁", Needs::Document}, UnlockAll),
    Framed(L"隐藏对象", {L"隐藏对象", Needs::Shape, Batch::On}, HideObjects),
    Framed(L"全部显示", {L"显示对象", Needs::Document}, ShowAll),
    Framed(L"反选对象", {L"", Needs::Document}, InvertSelection),
    Framed(L"白色叠印", {L"去除白色叠印", Needs::Document, Batch::On}, RemoveWhiteOverprint,
           L"去除文件所有白色叠印"),
    Framed(L"图片叠印", {L"叠印对象", Needs::Shape}, PictureOverprint),
    {L"加辅助线", [] { OpenOffsetInput(OffsetMode::Guides); }},
    Framed(L"清除导线", {L"清除导线", Needs::Document, Batch::On}, ClearGuides),
    {L"辅助线", OpenEnhancedGuides, L"增强辅助线"},
    {L"增强线段", OpenEnhancedLine},
    {L"矢量斜面", OpenVectorBevel, L"矢量斜面效果"},
    {L"普通拼版", OpenNormalImposition},
    {L"路径分布", OpenPathDistribution},
    {L"包装刀线", OpenDieCutDialog},
    Framed(L"符号还原", {L"符号还原", Needs::Document, Batch::On}, RestoreSymbols, L"还原文件所有符号对象"),
    {L"对镜旋转", OpenMirrorRotate, L"特殊对镜或旋转对象"},
    {L"画册拼版", OpenBrochureImposition, L"画册拼版功能"},
    {L"文件注释", OpenFileAnnotation},
    {L"容器处理", OpenContainerObjects, L"容器内对象改尺寸或对齐等"},
    Framed(L"智能群组", {L"", Needs::Document}, OpenSmartGroup),
    {L"快速还原", QuickUndo},
    {L"快速重做", QuickRedo},
};

}  // namespace

void Command::Run() const {
    if (frame)
        RunFramed(*frame, action);
    else
        action();
}

void RegisterCommands() {
    for (const Command& command : kCommandTable)
        HostApp.AddPluginCommand(command.id, command.id == kAboutCommand ? L"Brisel3.15" : command.id,
                                 command.tooltip.empty() ? command.id : command.tooltip);
}

const Command* FindCommand(std::wstring_view id) {
    const Command* found = std::ranges::find(kCommandTable, id, &Command::id);
    return found == std::end(kCommandTable) ? nullptr : found;
}

}  // namespace brisel
