// The session view of qxcore-cli view: a row's details open and close on click.
document.getElementById("diagram").addEventListener("click", function (e) {
  var row = e.target.closest(".msg");
  if (!row) return;
  var d = row.querySelector(".details");
  if (d) d.hidden = !d.hidden;
});
