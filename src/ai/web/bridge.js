// The handlers the AI pages post to, window.webkit.messageHandlers.<name>
// for each name the view registers (handlerNames, handed in by the view),
// carried over the web channel. Messages posted before the channel is up
// wait and go in order once it is.
(function () {
  'use strict';
  var pending = [];
  var bridge = null;
  function post(name, body) {
    if (bridge)
      bridge.postMessage(name, body);
    else
      pending.push([name, body]);
  }
  function handler(name) {
    return { postMessage: function (body) { post(name, body === undefined ? null : body); } };
  }
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = {};
  handlerNames.forEach(function (name) { window.webkit.messageHandlers[name] = handler(name); });
  var tries = 0;
  function connect() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport) {
      if (++tries < 500)
        setTimeout(connect, 10);
      return;
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.quellixBridge;
      pending.splice(0).forEach(function (m) { bridge.postMessage(m[0], m[1]); });
    });
  }
  connect();
})();
