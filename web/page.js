// Our page around the game: the canvas kept at 4 : 3 and as large as the page allows, the loading line and
// its progress bar while the data arrives.
"use strict";
(function () {
  var canvas = document.getElementById("canvas");
  var stage = document.getElementById("stage");
  var loading = document.getElementById("loading");
  var status = document.getElementById("status");
  var progress = document.getElementById("progress");

  // Letterboxed like a window's client area: centred, bars where the page is wider or taller than 4 : 3.
  function fitCanvas() {
    var width = stage.clientWidth, height = stage.clientHeight;
    var scale = Math.min(width / 4, height / 3);
    var cssWidth = Math.max(1, Math.floor(scale * 4)), cssHeight = Math.max(1, Math.floor(scale * 3));
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = Math.floor((width - cssWidth) / 2) + "px";
    canvas.style.top = Math.floor((height - cssHeight) / 2) + "px";
  }
  window.addEventListener("resize", fitCanvas);
  fitCanvas();

  window.Module = {
    canvas: canvas,
    arguments: [],
    // emscripten reports "Downloading data... (LOADED/TOTAL)" while the data file arrives, then "".
    setStatus: function (text) {
      var parts = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        progress.max = Number(parts[3]);
        progress.value = Number(parts[1]);
        status.textContent = "Loading the game's data… " + Math.round((100 * parts[1]) / parts[3]) + " %";
      } else if (text) {
        status.textContent = text;
      }
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
      canvas.focus();
    },
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.error(text);
    },
  };
  canvas.addEventListener("mousedown", function () {
    canvas.focus();
  });
})();
