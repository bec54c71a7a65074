#!/bin/sh
# Defines (or with "del" removes) the uprobes that realstep.sh's "trace" measure records: the key
# reaching the GUI thread and the transport keys, the step's slots, the shared picture store's
# paints and compositions, every canvas paint (with the widget), the stage display's paint, the
# repaint manager's update requests and paints (with the manager) and each backing store flush.
# Run as root; the program's binary is the one the measure will start (addresses from nm).
#
# Usage: benchmarks/shell/stepuprobes.sh PROGRAM [del]
set -u
B=${1:?usage: stepuprobes.sh PROGRAM [del]}
G=/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6
W=/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6
for group in probe_qiv probe_libQt6Gui probe_libQt6Widgets; do
  perf probe -q -d "$group:*" 2>/dev/null
done
[ "${2:-}" = del ] && exit 0
addr() { nm -C "$1" | grep -F " $2" | grep -v clone | head -n1 | cut -d' ' -f1; }
addrd() { nm -DC "$1" | grep -F " $2" | head -n1 | cut -d' ' -f1; }
p() { perf probe -q -x "$1" -a "$2" || echo "failed: $2"; }
p $B "canvas=0x$(addr $B 'T qiv::SlideCanvasWidget::paintEvent(QPaintEvent*)') this=%di:x64"
p $B "stagepaint=0x$(addr $B 'T qiv::StageDisplayWindow::paintEvent(QPaintEvent*)')"
p $B "picture=0x$(addr $B 'T qiv::paintSlidePicture(qiv::SlidePictureSpec const&)')"
p $B "pictured=0x$(addr $B 'T qiv::paintSlidePicture(qiv::SlidePictureSpec const&)')%return"
p $B "compose=0x$(addr $B 'T qiv::composeSlidePicture(')"
p $B "finished=0x$(addr $B 'T qiv::SlidePictureClient::finished(')"
p $B "key=0x$(addr $B 'T qiv::TransportKeys::keyPress(')"
p $B "keyret=0x$(addr $B 'T qiv::TransportKeys::keyPress(')%return"
p $B "showcontent=0x$(addr $B 'T qiv::LiveOutputWindow::showContent()')"
# The step's slots, in the order they run.
for slot in OutputPanel::refreshProgramTile ShellWindow::recordSongUse \
    ShellWindow::updateScreenStatusStrip MediaDecoder::syncVideo MediaPlayout::onLiveChanged \
    CuePlanSidebar::refreshLiveRows StageWorkspace::refresh RevozoruvEngine::syncContentLowerThird \
    LiveOutputWindow::refreshScreenObjects StreamController::refreshProgramLayers \
    StageDisplayWindow::requestFrame DetectionController::onOperatorTake; do
  name=$(echo "$slot" | tr -d ':' | tr 'A-Z' 'a-z' | cut -c1-30)
  p $B "$name=0x$(addr $B "T qiv::$slot(")"
done
p $G "xkey=0x$(addrd $G 'T QGuiApplicationPrivate::processKeyEvent(')"
p $G "flush=0x$(addrd $G 'T QBackingStore::flush(') this=%di:x64"
p $G "flushed=0x$(addrd $G 'T QBackingStore::flush(')%return"
p $W "paint=0x$(addrd $W 'T QWidgetRepaintManager::paintAndFlush(') this=%di:x64"
p $W "painted=0x$(addrd $W 'T QWidgetRepaintManager::paintAndFlush(')%return"
p $W "updatereq=0x$(addrd $W 'T QWidgetRepaintManager::sendUpdateRequest(') this=%di:x64 now=%dx:s32"
perf probe -l 2>/dev/null | wc -l | sed "s/$/ uprobes defined/"
