// The page's screen-reader layer: real controls over the canvas, kept in step with the game's screen. The
// game (src/backends/web/PageAccess) hands over the screen as a screen reader reads it whenever it changes:
// its texts, headings, buttons and boards in reading order, with their words and where they are drawn.
// The layer is invisible and lets every touch and click through to the canvas; a screen reader finds its
// controls where the game draws them. Focusing one moves the game's focus there, and the game's focus moving
// moves the layer's while the layer has it. Activating one taps it in the game. Enter and Space over a
// focused control are the game's keys, which act on the same control: the browser's press is held back.
(function () {
  'use strict';
  var layer = document.getElementById('screen');
  var said = document.getElementById('said');
  var nodes = new Map();  // a game element's key and tag -> its node
  var applying = false;  // the layer is being changed: the focus it moves is not the user's
  var kept = 5;  // lines the live region keeps

  function call(name, key) {
    Module['ccall'](name, null, ['string'], [key]);
  }

  function node(key, tag, into) {
    var id = tag + ' ' + key;
    var found = nodes.get(id);
    if (!found) {
      found = document.createElement(tag);
      found.dataset.key = key;
      if (tag === 'button') found.type = 'button';
      nodes.set(id, found);
    }
    into.push(id);
    return found;
  }

  function place(element, box, origin) {
    var style = element.style;
    style.left = box[0] - origin[0] + 'px';
    style.top = box[1] - origin[1] + 'px';
    style.width = box[2] + 'px';
    style.height = box[3] + 'px';
  }

  function say(element, words) {
    if (element.textContent !== words) element.textContent = words;
  }

  // Puts the children in order, moving only those out of place, so that a focused node stays focused.
  function arrange(parent, children) {
    children.forEach(function (child, i) {
      if (parent.children[i] !== child) parent.insertBefore(child, parent.children[i] || null);
    });
    while (parent.children.length > children.length) parent.removeChild(parent.lastChild);
  }

  function board(item, used) {
    var grid = node(item[0], 'div', used);
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-label', item[2]);
    place(grid, item.slice(3, 7), [0, 0]);
    var columns = item[8];
    var rows = [];
    var cells = [];
    item[9].forEach(function (cell, i) {
      if (i % columns === 0) {
        var row = node(item[0] + '#' + rows.length, 'div', used);
        row.setAttribute('role', 'row');
        rows.push(row);
        cells.push([]);
      }
      var shown = node(cell[0], 'div', used);
      shown.setAttribute('role', 'gridcell');
      say(shown, cell[1]);
      place(shown, cell.slice(2, 6), item.slice(3, 5));
      cells[cells.length - 1].push(shown);
    });
    rows.forEach(function (row, i) { arrange(row, cells[i]); });
    arrange(grid, rows);
    return grid;
  }

  Module['notaktoScreen'] = function (json) {
    var screen = JSON.parse(json);
    var focused = document.activeElement;
    var hadFocus = layer.contains(focused) && focused !== said;
    var used = [];
    var shown = [said];
    var headings = 0;
    screen.i.forEach(function (item) {
      var role = item[1];
      var element;
      if (role === 'g') {
        element = board(item, used);
      } else {
        var tag = role === 'b' ? 'button' : role === 'h' ? (headings++ ? 'h2' : 'h1') : 'p';
        element = node(item[0], tag, used);
        say(element, item[2]);
        place(element, item.slice(3, 7), [0, 0]);
        if (role === 'b') element.setAttribute('aria-disabled', item[7] ? 'false' : 'true');
      }
      shown.push(element);
    });
    applying = true;
    arrange(layer, shown);
    nodes.forEach(function (element, id) {
      if (used.indexOf(id) < 0) nodes.delete(id);
    });
    // The board's focused cell is the one a screen reader's tab lands on.
    layer.querySelectorAll('[role=gridcell]').forEach(function (cell) {
      cell.tabIndex = cell.dataset.key === screen.f ? 0 : -1;
    });
    var wanted = nodes.get('div ' + screen.f) || nodes.get('button ' + screen.f);
    if (hadFocus && wanted && document.activeElement !== wanted) wanted.focus();
    applying = false;
  };

  // A line for the screen reader, said after what it is saying.
  Module['notaktoSay'] = function (line) {
    var entry = document.createElement('p');
    entry.textContent = line;
    said.appendChild(entry);
    while (said.children.length > kept) said.removeChild(said.firstChild);
  };

  layer.addEventListener('focusin', function (event) {
    var key = event.target.dataset.key;
    if (!applying && key) call('notakto_access_focus', key);
  });
  layer.addEventListener('click', function (event) {
    var key = event.target.dataset.key;
    if (!key) return;
    call('notakto_access_tap', key);
    // The tap hides the focus ring, as a finger's does; the control keeps the screen reader's focus.
    if (document.activeElement === event.target) call('notakto_access_focus', key);
  });
  layer.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' || event.key === ' ') event.preventDefault();
  });
})();
