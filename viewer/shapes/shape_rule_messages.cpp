// The editor's messages for the shape rules, UTF-8 on every system: on
// Windows this file alone of the viewer's is compiled without code page 932,
// as the editor's model, which hands the messages on, speaks UTF-8.
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shape_rules.h"

// A triangle forms a face, so the message about figures of "three points or
// fewer" stands for fewer than three; a figure crossing itself is one that no
// longer forms a face. Figures that meet or lie in the wrong place are told
// with the rules of the restrictions window and the help.
const char* shapeRuleMessage(ShapeRule rule) {
    static_assert(shapeRecordMaxPoints == 45, "the point message names the limit");
    switch (rule) {
    case ShapeRule::TooManyPoints:
        return "ポイント数が 45 を越えます";
    case ShapeRule::TooManyFigures:
        return "最大数１２を越えます";
    case ShapeRule::FigureTooSmall:
        return "面の構成されない座標があります（３ポイント以下）";
    case ShapeRule::PointsInLine:
        return "直線が３ポイント以上で構成されています";
    case ShapeRule::FigureCrossesItself:
        return "面が構成されなくなります";
    case ShapeRule::OuterFiguresTouch:
    case ShapeRule::OuterFigureEnclosed:
        return "※独立図形はお互いに重なってはなりません！";
    case ShapeRule::InnerFigureTouches:
    case ShapeRule::InnerFigureEnclosed:
        return "※内側の図形同士及びその外側の独立図形と重なってはなりません！";
    case ShapeRule::InnerFigureOutside:
        return "※独立で無い場合、必ず図形の内側のﾎﾟｲﾝﾄになります！";
    default:
        return nullptr;
    }
}
