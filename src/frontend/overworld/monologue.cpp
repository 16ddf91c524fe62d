/*
 * Joins the pages into one markup text, with a pause, a clearing and a change of face between
 * them. The order of the table is the order of speech.
 */
#include "frontend/overworld/monologue.h"

namespace {

struct Page {
  int emotion;  ///< A frame of `spr_quib_head`.
  const char* words;
};

constexpr Page pages[] = {
    {5, "* 晚上好，{sleep 20}旅人。"},
    {7, "* 你走了很远的路，{sleep 20}&  连帽檐上都落满了灰。"},
    {2, "* 路上可曾遇见什么人？"},
    {4, "* ......"},
    {7, "* 是啊，{sleep 20}我想也是。"},
    {6, "* 镇上已经没有人可遇了。"},
    {4,
     "* 面包师，{sleep 20}点灯人，{sleep 20}&  桥头数星星的孩子，{sleep 20}&  "
     "你一经过就都不见了。"},
    {3, "* 每少一个人，{sleep 20}&  我就敲一次钟。"},
    {1, "* 钟绳已经磨断了三根。"},
    {1, "* 我的手也早就没了知觉。"},
    {7, "* 我总盼着你会在哪个路口&  停下来听一听。"},
    {6, "* 可你一步也没有停。"},
    {0, "* 守钟人本不该走下钟楼，{sleep 20}&  更不该去过问&  是谁让钟响个不停。"},
    {2, "* 不过今晚，{sleep 20}&  镇上再也没有谁&  会来怪我擅离职守了。"},
    {4, "* ......"},
    {2, "* 最后一声钟，{sleep 20}是留给你的。"},
    {0, "* 请吧。"},
};

}  // namespace

std::string corridor_monologue() {
  // The first page's face is set here and not from the table, so its emotion of 5 stands in both
  // places and must be changed in both.
  std::string markup = "{voice 3}{font 2}{face 1}{face_emotion 5}{speed 3}";
  for (const Page& page : pages) {
    // Tells the first page by its address, which works only because the loop takes the pages by
    // reference.
    if (&page != pages) {
      markup += "{pause}{clear}{face_emotion " + std::to_string(page.emotion) + "}";
    }
    markup += page.words;
  }
  return markup;
}
