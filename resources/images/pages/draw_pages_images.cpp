// Draws the settings pages' pictures into a folder and writes the resource
// list that rcc compiles into the library.
//
//   draw_pages_images <output folder>

#include "../ImageOutput.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

// Paints each picture of the settings pages with QPainter. main passes a name, a canvas size in
// points and a drawing function to ImageOutput::draw for each picture. The helpers only paint, and
// the only state they share is the colours declared here. Pictures with two states (on and off
// switches, chosen and unchosen radios, good and error links) and the six command types each come
// from one helper, called through small lambdas that capture the flag or number. main must open
// the output first and returns 2 if that fails; it calls finish last and returns its result as the
// exit code.
const QColor kAccent(0, 175, 204);
const QColor kOff(200, 204, 210);
const QColor kBody(58, 62, 70);
const QColor kGrey(112, 112, 112);

void switchPicture(QPainter &p, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(on ? kAccent : kOff);
    // The track runs from x 1 to 39 in the 40 x 22 canvas. Its radius of 10, half its height,
    // makes both ends fully round.
    p.drawRoundedRect(QRectF(1, 1, 38, 20), 10, 10);
    p.setBrush(Qt::white);
    // The 16-point knob spans x 20 to 36 when on and x 3 to 19 when off. Either way it sits
    // between y 3 and 19, inside the track's y 1 to 21.
    p.drawEllipse(QRectF(on ? 20 : 3, 3, 16, 16));
}

// The product picture shown until the model's own picture has loaded: a
// mouse seen from above, with its wheel and the voice key.
void mousePicture(QPainter &p)
{
    QPainterPath body;
    // The body is 100 wide with an x radius of 50, so its top and bottom are full half-rounds and
    // the outline is a 180-point capsule.
    body.addRoundedRect(QRectF(50, 10, 100, 180), 50, 55);
    // The gradient runs across the body's width, from x 50 to 150. The left edge is kBody
    // lightened to 125% and the right edge is kBody itself, which gives the side shading.
    QLinearGradient shade(QPointF(50, 0), QPointF(150, 0));
    shade.setColorAt(0, kBody.lighter(125));
    shade.setColorAt(1, kBody);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);
    p.setPen(QPen(QColor(30, 32, 36), 1.5));
    // The seam runs down the body's centre line from the top to y 78. The dark wheel drawn next,
    // at x 95 to 105, sits across it.
    p.drawLine(QPointF(100, 12), QPointF(100, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 27, 30));
    p.drawRoundedRect(QRectF(95, 34, 10, 24), 5, 5);
    // The voice key: a microphone on an accent disc.
    p.setBrush(kAccent);
    // The key is a disc of radius 12 at (100, 106). The white capsule, the cradle arc and the stem
    // are drawn inside it, in that order.
    p.drawEllipse(QPointF(100, 106), 12, 12);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(97, 98, 6, 11), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree. Starting at 180 and sweeping 180 counter-clockwise
    // traces the lower half of the 12-point circle, under the capsule.
    p.drawArc(QRectF(94, 100, 12, 12), 180 * 16, 180 * 16);
    p.drawLine(QPointF(100, 112), QPointF(100, 115));
}

// The top bar's buttons: a gear (the permissions window) and a circular
// arrow (load the configuration again).
void gearPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    // Moving the origin to the centre of the 30-point canvas lets every tooth be drawn at the same
    // spot above the origin before the rotation.
    p.translate(15, 15);
    // Eight teeth at 45 degrees each make one full turn. Each tooth reaches from y -11.5 in to
    // -5.5, so its inner end is hidden under the 8.5-radius disc drawn after it.
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-2.2, -11.5, 4.4, 6), 1, 1);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 8.5, 8.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 3.6, 3.6);
}

void refreshPicture(QPainter &p)
{
    p.setPen(QPen(kGrey, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 60 degrees and sweeps 290 of them, leaving a 70-degree gap near the top
    // right. The arrowhead triangle is drawn into that gap.
    p.drawArc(QRectF(6, 6, 18, 18), 60 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawPolygon(QPolygonF({QPointF(17.5, 2.5), QPointF(24.5, 7.5), QPointF(16.5, 11)}));
}

// Smart settings: the arrow from a source language to its target.
void changeLanguagePicture(QPainter &p)
{
    p.setPen(QPen(kGrey, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(18, 15), QPointF(38, 15));
    // The head's two arms go back 6 points from the shaft's end at (38, 15), and round joins
    // soften the point.
    p.drawPolyline(QPolygonF({QPointF(32, 9), QPointF(38, 15), QPointF(32, 21)}));
}

// Preferences page: radio marks (chosen and not), the many-colour swatch and
// the chosen-swatch tick.
void radioPicture(QPainter &p, bool selected)
{
    const QColor teal(0, 175, 204);
    p.setPen(QPen(selected ? teal : QColor(160, 160, 160), 1.4));
    p.setBrush(Qt::white);
    // The ring is centred in the 16-point canvas. Its radius of 6.3 plus half the 1.4 pen stays
    // inside the canvas edge.
    p.drawEllipse(QPointF(8, 8), 6.3, 6.3);
    // Only a chosen radio gets the inner 3.4-radius dot, drawn with no pen so it stays a plain
    // disc.
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(teal);
        p.drawEllipse(QPointF(8, 8), 3.4, 3.4);
    }
}

void colorfulPicture(QPainter &p)
{
    // The conical gradient is centred on the 24-point swatch and starts at 90 degrees, so the red
    // stop begins at the top.
    QConicalGradient wheel(QPointF(12, 12), 90);
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    // The seven stops fall at 0, 1/6 and so on up to 1; for example i = 3 gives 0.5, cyan. Red at
    // both ends closes the colour loop without a seam.
    for (int i = 0; i < 7; ++i)
        wheel.setColorAt(i / 6.0, stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(wheel);
    p.drawRoundedRect(QRectF(0, 0, 24, 24), 2, 2);
}

void selectedColorPicture(QPainter &p)
{
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(6.5, 12.5), QPointF(10.5, 16.5), QPointF(17.5, 8)}));
}

// ---- The smart detection page's chain: the nodes and the three links ----

const QColor kLinkGood(52, 186, 120);
const QColor kLinkBad(224, 72, 72);

// A link from one corner of its box to the other; an error link is dashed
// and crossed in the middle.
void linkPicture(QPainter &p, const QLineF &line, bool error)
{
    // Antialiasing is switched on here, within this helper, for each link picture.
    p.setRenderHint(QPainter::Antialiasing);
    // A good link is a solid green line. An error link is a red dashed line, and then gets a
    // cross.
    QPen pen(error ? kLinkBad : kLinkGood, 2.5, error ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(line);
    if (!error)
        return;
    const QPointF m = line.center();
    // The cross uses a solid pen so its two strokes are not dashed like the link.
    p.setPen(QPen(kLinkBad, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
    p.drawLine(m + QPointF(-5, 5), m + QPointF(5, -5));
}

void smallMousePicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(8, 4, 38, 68), 19, 21);
    p.setPen(QPen(QColor(30, 32, 36), 1.2));
    p.drawLine(QPointF(27, 5), QPointF(27, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(27, 40), 5, 5);
}

void computerPicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(4, 4, 72, 46), 4, 4);
    p.setBrush(QColor(120, 200, 224));
    p.drawRect(QRectF(8, 8, 64, 38));
    p.setBrush(kGrey);
    p.drawRect(QRectF(34, 50, 12, 8));
    p.drawRoundedRect(QRectF(22, 57, 36, 5), 2, 2);
}

void globePicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAccent, 3));
    p.setBrush(Qt::NoBrush);
    const QRectF r(6, 6, 52, 52);
    p.drawEllipse(r);
    p.drawEllipse(QRectF(20, 6, 24, 52));
    p.drawLine(QPointF(6, 32), QPointF(58, 32));
    p.drawLine(QPointF(32, 6), QPointF(32, 58));
}

void cloudPicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QRectF(6, 26, 26, 24));
    cloud.addEllipse(QRectF(18, 12, 30, 30));
    cloud.addEllipse(QRectF(34, 24, 26, 26));
    cloud.addRect(QRectF(18, 36, 30, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(cloud);
}

void drawDetectionImages(ImageOutput &out)
{
    out.draw(QStringLiteral("5_mouse_icon"), 54, 76, smallMousePicture);
    out.draw(QStringLiteral("5_client"), 80, 64, computerPicture);
    out.draw(QStringLiteral("5_network_out_icon"), 64, 64, globePicture);
    out.draw(QStringLiteral("5_network_in_icon"), 64, 64, cloudPicture);
    // Two passes, first good and then error, give each link two names, such as "5_line1_icon" and
    // "5_line1_error_icon".
    for (const bool error : {false, true}) {
        const QString suffix = error ? QStringLiteral("_error_icon") : QStringLiteral("_icon");
        // Link 1 is level across its 60 x 12 box. Links 2 and 3 run between opposite corners of a
        // 56 x 40 box, each end inset 2 points: link 2 rises to the right and link 3 falls to the
        // right.
        out.draw(QStringLiteral("5_line1") + suffix, 60, 12,
                 [error](QPainter &p) { linkPicture(p, QLineF(2, 6, 58, 6), error); });
        out.draw(QStringLiteral("5_line2") + suffix, 56, 40,
                 [error](QPainter &p) { linkPicture(p, QLineF(2, 38, 54, 2), error); });
        out.draw(QStringLiteral("5_line3") + suffix, 56, 40,
                 [error](QPainter &p) { linkPicture(p, QLineF(2, 2, 54, 38), error); });
    }
}

// The command editor's browse button: three dots.
void moreDotsPicture(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    // The dots sit at x 12.5, 19.5 and 26.5 on the line y 17 of the 39 x 34 canvas.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(12.5 + 7 * i, 17), 2, 2);
}

// The personalization page: the command types' icons (file, folder, web
// site, shortcut, text, hot word) on a rounded tile, and the rows' edit and
// delete buttons.
void commandTypePicture(QPainter &p, int type)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 165, 192));
    // Every command type shares this 22-point tile. The white stroke pen set next draws all six
    // glyphs.
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Cases 1 to 5 each draw their own glyph. Any other value, including the 6 that main passes,
    // falls to the default speech bubble.
    switch (type) {
    case 1: // a page with a folded corner
        p.drawPolygon(QPolygonF({QPointF(7, 5), QPointF(14, 5), QPointF(17, 8), QPointF(17, 19), QPointF(7, 19)}));
        break;
    case 2: // a folder
        p.drawPolygon(QPolygonF({QPointF(5, 7), QPointF(10, 7), QPointF(12, 9), QPointF(19, 9), QPointF(19, 17),
                                 QPointF(5, 17)}));
        break;
    case 3: // a globe
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        p.drawEllipse(QPointF(12, 12), 3, 6.5);
        p.drawLine(QPointF(5.5, 12), QPointF(18.5, 12));
        break;
    case 4: // a key cap
        p.drawRoundedRect(QRectF(5, 7, 14, 10), 2, 2);
        p.drawLine(QPointF(8, 14), QPointF(16, 14));
        break;
    case 5: // lines of text
        for (int y : {7, 11, 15})
            p.drawLine(QPointF(6, y), QPointF(y == 15 ? 13 : 18, y));
        break;
    default: // a speech bubble
        p.drawRoundedRect(QRectF(5, 6, 14, 10), 3, 3);
        p.drawLine(QPointF(9, 16), QPointF(8, 19));
        break;
    }
}

void editPicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGrey, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The polygon outlines a slanted pencil whose flat end is at the bottom left. The line under
    // it, at y 28, is the writing line.
    p.drawPolygon(QPolygonF({QPointF(13, 25), QPointF(14, 21), QPointF(24, 11), QPointF(28, 15), QPointF(18, 25)}));
    p.drawLine(QPointF(12, 28), QPointF(28, 28));
}

void deletePicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(232, 72, 72), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The lid line is drawn first, then the three-segment handle above it, then the bin, which
    // narrows from 14 wide at the lid to 10 at the bottom.
    p.drawLine(QPointF(12, 14), QPointF(28, 14));
    p.drawLine(QPointF(17, 14), QPointF(18, 11));
    p.drawLine(QPointF(18, 11), QPointF(22, 11));
    p.drawLine(QPointF(22, 11), QPointF(23, 14));
    p.drawPolygon(QPolygonF({QPointF(14, 14), QPointF(15, 29), QPointF(25, 29), QPointF(26, 14)}));
}

} // namespace

int main(int argc, char **argv)
{
    // The application object is created first and lives for the whole run, before any picture is
    // drawn.
    QGuiApplication app(argc, argv);
    ImageOutput out;
    if (!out.open(argc, argv, "draw_pages_images"))
        return 2;

    out.draw(QStringLiteral("2_switch_on_icon"), 40, 22, [](QPainter &p) { switchPicture(p, true); });
    out.draw(QStringLiteral("2_switch_off_icon"), 40, 22, [](QPainter &p) { switchPicture(p, false); });
    out.draw(QStringLiteral("1_mouse_big"), 200, 200, mousePicture);
    out.draw(QStringLiteral("1_shezhi"), 30, 30, gearPicture);
    out.draw(QStringLiteral("1_shuaxin"), 30, 30, refreshPicture);
    drawDetectionImages(out);

    // Smart settings page.
    out.draw(QStringLiteral("2_changeLanguage_icon"), 56, 30, changeLanguagePicture);
    out.draw(QStringLiteral("6_radio_sel"), 16, 16, [](QPainter &p) { radioPicture(p, true); });
    out.draw(QStringLiteral("6_radio_nor"), 16, 16, [](QPainter &p) { radioPicture(p, false); });
    out.draw(QStringLiteral("7_colorful_icon"), 24, 24, colorfulPicture);
    out.draw(QStringLiteral("selected_color"), 24, 24, selectedColorPicture);
    // Command editor sheet
    out.draw(QStringLiteral("2_more_icon"), 39, 34, moreDotsPicture);

    // Types 1 to 6 produce "4_commandType1_icon" to "4_commandType6_icon". Capturing type by value
    // gives each draw call its own number.
    for (int type = 1; type <= 6; ++type)
        out.draw(QStringLiteral("4_commandType%1_icon").arg(type), 24, 24,
                 [type](QPainter &p) { commandTypePicture(p, type); });
    out.draw(QStringLiteral("4_command_edit_gray_icon"), 40, 40, editPicture);
    out.draw(QStringLiteral("4_command_delete_icon"), 40, 40, deletePicture);

    // The list name and the resource prefix go to finish, and its return value becomes the
    // program's exit status.
    return out.finish(QStringLiteral("pages_images"), QStringLiteral("pages"));
}
